/*
 * Shows trophies in a carousel below a title. New records and a new page size both end in
 * centerCards(), which turns spare width into padding at the sides.
 */
#include "game/view/records/VRecords.h"

#include "game/controller/CAssets.h"
#include "game/controller/GXLang.h"
#include "game/view/records/VRecordItem.h"
#include "game/view/theme/Theme.h"
#include "ui/text/Text.h"

namespace fc::game {

VRecords::VRecords(CMain& cmain) : VPage(cmain)
{
    constexpr double cardWidth = 400;
    name = "recordsPage";
    addBackground(assets().page("background"));
    title_ = addChild(theme().createText(theme().textSettingsBig));
    title_->setText(lang().t("teams.attributes.palmares"));

    const auto createCard = [&cmain] { return std::make_shared<VRecordItem>(cmain); };
    list_ = add<ui::InfiniteCarousel<ClubRecord>>(createCard, cardWidth);
    list_->name = "records";
    // A card built just to be measured gives the row its height.
    list_->setH(createCard()->h());
}

void VRecords::setup(const Setup& setup)
{
    list_->setItems(setup.records);
    centerCards();
}

void VRecords::resize(double width, double height)
{
    VPage::resize(width, height);
    title_->setY(spacing.paddingT);
    title_->setWidth(width);
    // Centres the row between the paddings: a height of 1000, paddings of 100 and 50 and a row of
    // 400 give 100 + 225 = 325.
    list_->setY(spacing.paddingT + half(height - spacing.paddingV() - list_->h()));
    list_->setW(width);
    centerCards();
}

void VRecords::centerCards()
{
    // Cards wider than the list leave a room of 0, and then the row has no side padding.
    const int room = std::max(0, toInt32(list_->w() - list_->contentW()));
    list_->paddingL = room / 2;
    // Takes the remainder, so an odd room is used up: 401 becomes 200 and 201.
    list_->paddingR = room - list_->paddingL;
    list_->update();
    // With room to spare there is only one position within the bounds.
    list_->scrollBy(0, 0);
}

} // namespace fc::game
