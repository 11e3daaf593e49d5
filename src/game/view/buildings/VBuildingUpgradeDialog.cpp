/*
 * Shows a building with its figures, the buildings that an upgrade unlocks, and the button that
 * starts the work. setup stores the building and must come before update, which redraws everything
 * from it. A change in what the member can afford runs updateUpgrade alone. The layout is done on
 * resize and again whenever the lists are filled, since the number of unlocked buildings moves the
 * parts.
 */
#include "game/view/buildings/VBuildingUpgradeDialog.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/model/city/City.h"
#include "game/view/buildings/VBuildingPreview.h"
#include "game/view/buildings/VUnlockedBuildingItem.h"
#include "game/view/city/CityLook.h"
#include "game/view/theme/Theme.h"
#include "ui/controls/Button.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"
#include "ui/text/Text.h"

namespace fc::game {
namespace {

constexpr double previewHeight = 300;
// Fixed, whatever the number of rows.
constexpr double listHeight = 300;
/// How much narrower than the dialog's inner width the list of figures is.
constexpr double listInset = 100;
constexpr double tileWidth = 220;
/// How far a tall picture may rise above its tile.
constexpr double headroom = 100;

} // namespace

void VBuildingUpgradeDialog::init()
{
    VDialog::init();
    name = "upgradeDialog";
    preview_ = add<VBuildingPreview>(cmain());
    // Added before the lists, so that it is drawn beneath them.
    inset_ = addChild(theme().createImage("inset_background", ScaleGrids::inset));
    attributes_ = addChild(theme().createInfiniteList<VBuildingAttributeItem>(50));
    attributes_->name = "attributes";

    unlockedList_ = add<ui::InfiniteCarousel<std::shared_ptr<Building>>>(
        [this] { return std::make_shared<VUnlockedBuildingItem>(cmain()); }, tileWidth);
    unlockedList_->setH(150);
    // The mask starts 100 higher and is 100 taller, so it reaches from -100 to 150: pictures may
    // rise above the tiles, while the lower edge stays at the list's own.
    unlockedList_->mask()->setY(-headroom);
    unlockedList_->mask()->setHeight(unlockedList_->h() + headroom);
    unlockedTitle_ = addChild(theme().createText());

    lock_ = addChild(theme().createText());
    lock_->format().color = Theme::colorLocked;
    time_ = addChild(theme().createIconLabelImage(assets().ui("icons/icon_time")));
    time_->icon->setScale(0.7);
    time_->setHorizontalAlign(ui::HAlign::center);
    addUpgradeButton();
}

void VBuildingUpgradeDialog::addUpgradeButton()
{
    upgradeButton = theme().createButtonMain(lang().t("buildings.actions.upgrade"));
    upgradeButton->name = "upgrade";
    upgradeButton->addTag(theme().createIconLabelImage(assets().ui("icons/icon_money")));
    upgradeButton->label->format().horizontalAlign = ui::HAlign::left;
    upgradeButton->paddingL = upgradeButton->paddingR = 20;
    upgradeButton->resize(350, 100);
    addButton(upgradeButton);
}

void VBuildingUpgradeDialog::setup(const Setup& setup)
{
    building_ = setup.building;
    unlocked_ = setup.unlocked;
    upgradeButton->click = setup.upgradeFn;
    // A work may end while the dialog is open.
    buildingUpdates_ = building_->signalUpdated.add(this, [this] { update(); });
    update();
}

void VBuildingUpgradeDialog::update()
{
    showTitle(CityLook::typeName(lang(), building_->type) + " (" + CityLook::levelText(lang(), building_->level) + ")");
    // The title ends where the close button begins, so a long name does not run under it.
    title->setWidth(close->x() - title->x());
    preview_->setup({.building = *building_, .zoom = CityLook::isStadium(*building_) ? 1 : 1.8});
    updateAttributes();
    updateUpgrade();
}

void VBuildingUpgradeDialog::updateAttributes()
{
    // The first row, with no attribute, is the level. A building still under construction has
    // level 0, so the keys are taken from level 1, and its present column shows dashes.
    std::vector<BuildingAttribute> rows{{building_, {}}};
    for (const auto& [attribute, value] : building_->typeData()->getData(std::max(building_->level, 1)))
        rows.push_back({building_, attribute});
    // The level row alone is no list of attributes.
    attributes_->setVisible(rows.size() > 1);
    // The rows are moved away here, so their count has to be read before.
    attributes_->setItems(std::move(rows));

    // Unset hides this section altogether. An empty list keeps the title, which then says that
    // nothing is unlocked.
    unlockedList_->setVisible(unlocked_.has_value());
    unlockedList_->setItems(unlocked_.value_or(Buildings()));
    unlockedTitle_->setVisible(unlocked_.has_value());
    unlockedTitle_->setText(
        lang().t(unlockedList_->numItems() > 0 ? "buildings.attributes.unlock" : "buildings.attributes.nounlock"));
    // Must follow the new items, because the title's height on the page and the centring of the
    // tiles depend on them.
    layOut();
}

void VBuildingUpgradeDialog::updateUpgrade()
{
    const BuildingType& type = *building_->typeData();
    // An upgradable building shows the duration, one held back by the stadium shows the level
    // needed, and one at the top shows neither.
    const bool atTop = building_->level >= type.levelMax();
    const bool upgradable = building_->isUpgradable();

    time_->setVisible(upgradable);
    if (upgradable)
        time_->setText(lang().time(building_->upgradeDuration()));
    lock_->setText(
        upgradable || atTop ? "" : CityLook::needsStadiumText(lang(), type.getUpgradeRequiredLevel(building_->level)));

    // A work under way disables the button by itself, whatever isUpgradable says.
    upgradeButton->setEnabled(upgradable && !building_->isUpgrading());
    upgradeButton->setAlpha(atTop ? 0 : 1);
    // There is no further level to price. A money subscription from a lower level may remain until
    // cleanup, and merely leads back to this point.
    if (atTop)
        return;
    const double cost = building_->upgradeCost();
    CityLook::showPrice(*upgradeButton->tag, lang(), *building_->city, cost);
    // The width stays the same. The call is there to lay out the button again after the price text
    // has changed, and the label then gets the space left of the tag.
    upgradeButton->setW(upgradeButton->w());
    upgradeButton->label->setWidth(upgradeButton->tag->x() - upgradeButton->innerL());
    // Each run subscribes with the cost of the present level, so the callback follows the building
    // as it rises.
    moneyChanges_ = CityLook::whenAffordabilityChanges(this, *building_->city, cost, [this] { updateUpgrade(); });
}

void VBuildingUpgradeDialog::resize(double width, double height)
{
    // The base goes first, since layOut works from the inner edges of the new size.
    VDialog::resize(width, height);
    layOut();
}

void VBuildingUpgradeDialog::layOut()
{
    // The time is anchored to the bottom edge first, as the lock text and the inset are measured
    // from it.
    time_->setW(innerW());
    time_->setPosition(innerL(), innerB() - time_->h());
    lock_->setWidth(innerW());
    lock_->setPosition(innerL(), time_->y() + half(time_->h() - lock_->height()));

    // With the time at 900 and the inset at 400, the inset is 890 - 400 = 490 high.
    const double bottom = time_->y() - 10;
    preview_->setPosition(innerL(), innerT());
    preview_->resize(innerW(), previewHeight);
    inset_->setPosition(innerL(), innerT() + previewHeight);
    inset_->setWidth(innerW());
    inset_->setHeight(bottom - inset_->y());
    attributes_->setPosition(innerL() + half(listInset), ui::Spacing::below(*preview_) + spacing.gap);
    attributes_->resize(innerW() - listInset, listHeight);
    layOutUnlocked();
}

void VBuildingUpgradeDialog::layOutUnlocked()
{
    // Relies on layOut having placed the attribute list, whose top it shares. Without tiles the
    // title stands 60 lower.
    unlockedTitle_->setWidth(innerW());
    unlockedTitle_->setPosition(innerL(), attributes_->y() + (unlockedList_->numItems() > 0 ? 0 : 60));

    auto& list = *unlockedList_;
    list.setPosition(innerL(), ui::Spacing::below(*unlockedTitle_));
    list.setW(innerW());
    // Centres tiles that do not fill the list: 900 wide with 660 of content leaves 120 on each
    // side. Wider content would give a negative number, so the padding stops at 0.
    list.paddingL = list.paddingR = std::max(0, toInt32(half(list.w() - list.getContentWidth())));
    list.scrollTo(list.paddingL, 0);
}

void VBuildingUpgradeDialog::cleanup()
{
    // Both callbacks capture this dialog, and the building and city may outlive it, so they are
    // cut off before the base cleans up.
    moneyChanges_.cancel();
    buildingUpdates_.cancel();
    VDialog::cleanup();
}

} // namespace fc::game
