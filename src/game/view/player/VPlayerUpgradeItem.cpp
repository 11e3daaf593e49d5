/*
 * Shows a gain as three texts: the attribute's name, the former value and the increase. setData()
 * fills them, and setW() fits them to the row's width.
 */
#include "game/view/player/VPlayerUpgradeItem.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VPlayerUpgradeItem::VPlayerUpgradeItem(CMain& cmain)
    : VItem(cmain),
      label_(addChild(theme().createText())),
      former_(addChild(theme().createText())),
      bonus_(addChild(theme().createText()))
{
    constexpr int numberWidth = 56;
    setUseHandCursor(false);
    label_->format().horizontalAlign = ui::HAlign::left;
    former_->format().horizontalAlign = bonus_->format().horizontalAlign = ui::HAlign::right;
    // Both numbers have a fixed width and are aligned right, so their digits line up from row to
    // row.
    former_->setWidth(numberWidth);
    bonus_->setWidth(numberWidth);
    bonus_->setColor(Theme::colorBonus);
}

void VPlayerUpgradeItem::setData(const Item& gain)
{
    label_->setText(lang().t("players.attributes." + gain.attribute));
    // The former value is not stored but worked out: a current 47 with a gain of 3 reads "44" and
    // "+3".
    former_->setText(lang().number(gain.current - gain.quantity));
    bonus_->setText("+" + lang().number(gain.quantity));
}

void VPlayerUpgradeItem::setW(double w)
{
    VItem::setW(w);
    bonus_->setX(w - innerR() - bonus_->width());
    former_->setX(bonus_->x() - former_->width());
    label_->setX(innerL());
    label_->setWidth(former_->x() - label_->x());
}

} // namespace fc::game
