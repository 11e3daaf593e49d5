/*
 * Stretches the message over the inner box once the base layout is done, replacing the place it
 * was given there.
 */
#include "minigames/view/dialogs/VMiniGameDialogMessage.h"

#include "ui/text/Text.h"

namespace fc::minigames {

void VMiniGameDialogMessage::resize(double width, double height)
{
    VMiniGameDialog::resize(width, height);
    if (!message)
        return;
    message->setWidth(innerW());
    message->setHeight(innerH());
    // The size has changed, so the pivot must be centred again before positioning.
    message->centerPivot();
    message->setPosition(innerL() + half(innerW()), innerB() - half(innerH()));
}

} // namespace fc::minigames
