/*
 * Shows one figure of a building in two columns, at its present level and at the next. setData
 * chooses the icon from the building's type and the attribute, then formats the same attribute
 * twice, for level and level + 1. An item with an empty attribute is the level row, which has no
 * title and heads the two columns.
 */
#include "game/view/buildings/VBuildingAttributeItem.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/data/DataBuildings.h"
#include "game/model/city/Building.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {
namespace {

// In milliseconds, the unit of recruitTime: 7'200'000 divided by it gives 2 hours.
constexpr double hour = 3'600'000;
constexpr double iconScale = 0.7;

/// What follows "icons/icon_", or nothing.
std::string_view iconOf(std::string_view type, std::string_view attribute)
{
    // The keys are views, so the names behind them must live as long as this static map.
    static const std::map<std::string_view, Currency::Kind> currencies{{DataBuildings::BANK, Currency::MONEY},
                                                                       {DataBuildings::SHOP, Currency::MONEY},
                                                                       {DataBuildings::HEAL, Currency::HEALS},
                                                                       {DataBuildings::TRAINING, Currency::TRAINING},
                                                                       {DataBuildings::RECRUITER, Currency::RECRUITER}};
    if (attribute == "bonus")
        return "quality";
    // The test with contains comes first because at() throws for a type that is not in the map.
    if ((attribute == "capacity" || attribute == "production") && currencies.contains(type))
        return Currency::name(currencies.at(type));
    return {};
}

} // namespace

VBuildingAttributeItem::VBuildingAttributeItem(CMain& cmain) : VListItem(cmain)
{
    setUseHandCursor(false);
    background->setVisible(false);
    spacing.gap = 0;
    title_ = addChild(theme().createText());
    title_->format().horizontalAlign = ui::HAlign::left;
    // The order matters: the present level becomes column 0, where the title ends in setW. The
    // money icon is a start value that setData replaces.
    for (auto* column : {&current_, &next_}) {
        *column = addChild(theme().createIconLabelImage(assets().ui("icons/icon_money")));
        (*column)->icon->setScale(iconScale);
        (*column)->setHorizontalAlign(ui::HAlign::center);
        (*column)->setW(columnsWidth);
        columns.push_back(*column);
    }
    separator_ = addChild(theme().createImage("header/header_separator"));
    // A quarter turn lays the picture's height along the row, which is why setW stretches it by
    // scaleY.
    separator_->setRotation(-std::numbers::pi / 2);
}

std::string VBuildingAttributeItem::format(const BuildingAttribute& item, int level) const
{
    if (item.attribute.empty())
        return CityLook::levelText(lang(), level);
    // One that is still being built has nothing to offer yet.
    if (level == 0)
        return "-";

    const double value = item.building->typeData()->getNumber(level, item.attribute);
    // The data holds a fraction: 0.125 becomes 12.5, and is shown as +13%.
    if (item.attribute == "bonus")
        return "+" + lang().number(roundHalfUp(value * 100)) + "%";
    if (item.attribute == "maxCarac")
        return "+" + lang().number(value);
    if (item.attribute == "recruitTime")
        return lang().number(value / hour) + lang().t("lib.time.h");
    return lang().numberShort(value);
}

void VBuildingAttributeItem::setData(const BuildingAttribute& item)
{
    const Building& building = *item.building;
    const bool isLevel = item.attribute.empty();
    title_->setText(isLevel ? "" : lang().t("buildings.attributes." + item.attribute));
    // A line is drawn under the level row and under the last one. The row must already have its
    // list and index when this runs.
    separator_->setVisible(isLevel || itemIndex == list->numItems() - 1);

    const std::string icon(iconOf(building.type, item.attribute));
    // A row without an icon gets an empty texture, so that the icon of an earlier item does not
    // stay.
    for (const auto& column : {current_, next_})
        CityLook::setIcon(*column, icon.empty() ? scene::Texture() : assets().ui("icons/icon_" + icon));
    current_->setText(format(item, building.level));
    next_->setVisible(building.level < building.typeData()->levelMax());
    next_->setText(format(item, building.level + 1));
    next_->label->format().color = isLevel ? scene::white : Theme::colorBonus;
}

void VBuildingAttributeItem::setW(double w)
{
    VListItem::setW(w);
    title_->setX(innerL());
    title_->setWidth(columnX(0) - innerL());
    // For a row 600 wide and a picture 300 high the scale is 2.
    separator_->setScaleY(w / separator_->naturalSize().y);
}

void VBuildingAttributeItem::setH(double h)
{
    VListItem::setH(h);
    title_->setY(half(h - title_->height()));
    current_->setH(h);
    next_->setH(h);
    separator_->setY(h + 8);
}

} // namespace fc::game
