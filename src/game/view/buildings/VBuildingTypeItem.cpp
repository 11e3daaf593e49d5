/*
 * Fills the card of a building type with its picture, price, time and build button, or greys it
 * and says what locks it. setData reads the city and subscribes to its money, so that it runs
 * again when the first level becomes affordable or stops being so. setW and setH place the parts.
 */
#include "game/view/buildings/VBuildingTypeItem.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingsModalList.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/ButtonBackgroundImage.h"
#include "ui/text/IconLabel.h"

namespace fc::game {
namespace {

// setH needs it too, to find where the foot of the scaled picture is.
constexpr double pictureScale = 1.8;

} // namespace

// The card keeps a reference to the list and asks it for the city at each setData, so the list
// must outlive the card.
VBuildingTypeItem::VBuildingTypeItem(const VBuildingsModalList& owner) : ViewContext(owner.cmain), owner_(owner)
{
    setTouchGroup(true);
    setPadding(theme().buttonSettings.paddingL);
    const auto card = std::make_shared<ui::ButtonBackgroundImage>(assets().ui("buttons/button_grey_selected"),
                                                                  assets().ui("buttons/button_grey_down"));
    card->setScale9Grid(ScaleGrids::button);
    addBackground(card);

    picture_ = add<ui::Image>();
    picture_->setTouchable(false);
    picture_->setScale(pictureScale);
    name_ = addChild(theme().createText(theme().textSettingsBig));
    lock_ = addChild(theme().createText());
    lock_->format().color = Theme::colorLocked;
    lock_->setHeight(76);
    time_ = addChild(theme().createIconLabelImage(assets().ui("icons/icon_time")));
    price_ = addChild(theme().createIconLabelImage(assets().ui("icons/icon_money")));
    price_->name = "price"; // Journeys find it by this name.
    for (const auto& amount : {time_, price_})
        amount->setHorizontalAlign(ui::HAlign::center);
    build_ = addChild(theme().createButtonColor("green", lang().t("buildings.actions.build")));
}

void VBuildingTypeItem::setData(const BuildingType* const& type)
{
    City& city = *owner_.city();
    // Both outcomes are written out for filter, lock text and buttons, since the same card is
    // filled again and must lose its former state.
    const bool buildable = type->isBuildable(city);
    name = "build." + type->name;
    name_->setText(CityLook::typeName(lang(), type->name));
    // A temporary building of level 1 stands for the type, in line with the time and cost of level
    // 1 below.
    CityLook::stand(*picture_, assets(), Building(type->name, 1));
    picture_->setFilter(buildable ? nullptr : CityLook::greyFilter());
    lock_->setText(buildable ? "" : lockReason(*type, city));
    time_->setText(lang().time(type->time(1)));
    CityLook::showPrice(*price_, lang(), city, type->cost(1));
    setEnabled(buildable);
    build_->setEnabled(buildable);
    // The callback holds the bare pointer, so the type must live as long as the subscription.
    moneyChanges_ = CityLook::whenAffordabilityChanges(this, city, type->cost(1), [this, type] { setData(type); });
}

std::string VBuildingTypeItem::lockReason(const BuildingType& type, const City& city) const
{
    // The maximum is tested first, as there is no next instance to ask about beyond it. With a
    // maximum of 3, 3 built gives the maximum text, and 2 built gives the stadium level that the
    // next one needs.
    const int built = city.getNbInstances(type.name);
    return built >= type.maxInstances() ? lang().t("error.building.maxReached")
                                        : CityLook::needsStadiumText(lang(), type.getNextInstanceRequiredLevel(built));
}

void VBuildingTypeItem::setW(double w)
{
    // Comes first, because the inner width used below follows from the new width.
    Button::setW(w);
    picture_->setX(half(w));
    build_->setX(half(w - build_->w()));
    for (const auto& text : {name_, lock_}) {
        text->setX(innerL());
        text->setWidth(innerW());
    }
    time_->setW(w);
    price_->setW(w);
}

void VBuildingTypeItem::setH(double h)
{
    Button::setH(h);
    const int gap = theme().defaultSpacing.gap;
    const double pictureBottom = h / 4;
    // The footprint is measured in the unscaled picture. With h 400 the foot belongs at 100, so a
    // footprint of 50 puts the picture at 100 - 90 = 10.
    picture_->setY(pictureBottom - CityLook::footprint * pictureScale);
    name_->setY(pictureBottom + half(gap));
    lock_->setY(ui::Spacing::below(*name_));
    // Stacked upwards from the bottom edge: price needs the button's y, and time needs the
    // price's.
    build_->setY(innerB() - half(gap) - build_->h());
    price_->setY(build_->y() - half(gap) - price_->h());
    time_->setY(price_->y() - time_->h());
}

} // namespace fc::game
