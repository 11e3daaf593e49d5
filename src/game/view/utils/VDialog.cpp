/*
 * Gives dialogs their game root, theme spacing, timed updates and a content that follows the inner
 * box.
 */
#include "game/view/utils/VDialog.h"

#include "game/CMain.h"
#include "game/view/theme/Theme.h"
#include "platform/scene/Juggler.h"

namespace fc::game {

CMain& VDialog::cmain() const
{
    return static_cast<CMain&>(*game);
}

void VDialog::init()
{
    VMiniGameDialog::init();
    spacing = theme().dialogSpacing;
}

void VDialog::setUpdateInterval(double seconds)
{
    updates_ = juggler().repeatCall(this, seconds, [this] { update(); });
}

void VDialog::resize(double width, double height)
{
    VMiniGameDialog::resize(width, height);
    // Content stays null until addContent() is called, so there may be nothing to fit.
    if (content)
        fillInnerBox(*content);
}

} // namespace fc::game
