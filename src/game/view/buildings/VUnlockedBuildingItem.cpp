/*
 * Draws one building with its type name beneath it. The data sets the picture and the text, while
 * the width centres both and the height stacks them from the bottom up.
 */
#include "game/view/buildings/VUnlockedBuildingItem.h"

#include "game/model/city/Building.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/Text.h"

namespace fc::game {

VUnlockedBuildingItem::VUnlockedBuildingItem(CMain& cmain)
    : VItem(cmain), picture_(add<ui::Image>()), name_(addChild(theme().createText(theme().textSettingsSmall)))
{
    setUseHandCursor(false);
}

void VUnlockedBuildingItem::setData(const Item& building)
{
    CityLook::stand(*picture_, assets(), *building);
    name_->setText(CityLook::typeName(lang(), building->type));
}

void VUnlockedBuildingItem::setW(double w)
{
    VItem::setW(w);
    name_->setWidth(w);
    picture_->setX(half(w));
}

void VUnlockedBuildingItem::setH(double h)
{
    VItem::setH(h);
    name_->setY(h - name_->height());
    // The picture's pivot lies one footprint above its bottom edge, so the bottom edge meets the
    // top of the name. With h at 200 and a name 30 high, the name is at 170 and the pivot at 131.
    picture_->setY(name_->y() - CityLook::footprint);
}

} // namespace fc::game
