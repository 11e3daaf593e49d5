/*
 * Makes a row of buttons, one for each key, and reports a tap by the button's index. A tap does
 * not move the selection itself: the owner does that by calling select().
 */
#include "game/view/league/VTabs.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/layouts/LayoutHorizontal.h"

namespace fc::game {

VTabs::VTabs(CMain& cmain, std::initializer_list<const char*> keys, double buttonWidth) : VContainer(cmain)
{
    setLayout<ui::LayoutHorizontal>(theme().pageSpacing.gap, ui::HAlign::center);
    for (const char* key : keys) {
        const auto button = addChild(theme().createButton(lang().t(key)));
        button->name = key;
        button->setW(buttonWidth);
        // The index is taken before the button is stored, so the first one gets 0.
        button->click = {this, [this, index = static_cast<int>(buttons_.size())] { clickFn(index); }};
        buttons_.push_back(button);
    }
}

void VTabs::select(int index)
{
    // An index outside the range, such as -1, deselects them all.
    for (int i = 0; i < std::ssize(buttons_); ++i)
        buttons_[i]->setSelected(i == index);
}

void VTabs::setW(double w)
{
    VContainer::setW(w);
    // The buttons are centred, so a new width moves them.
    layout->update();
}

} // namespace fc::game
