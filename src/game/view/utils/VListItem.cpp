/*
 * Lays out striped table rows whose equal columns are packed against the right edge. stripe() adds
 * the separators that the columns lack, and a change of size places them again through columnX().
 */
#include "game/view/utils/VListItem.h"

#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"

namespace fc::game {

namespace {

constexpr const char* darkStripe = "items/item_background_dark";
constexpr const char* lightStripe = "items/item_background_light";

} // namespace

VColumnRow::VColumnRow(CMain& cmain) : VRow(cmain)
{
    background = addChild(theme().createImage(darkStripe));
    background->setHeight(80);
}

void VColumnRow::stripe(int row, bool isHeader)
{
    if (separators_.size() < columns.size()) {
        // Index 1 keeps the separators just above the background and beneath the columns already
        // added.
        while (separators_.size() < columns.size())
            addChildAt(separators_.emplace_back(theme().createImage("items/separator")), 1);
        layOutSeparators();
    }
    background->setTexture(theme().texture(row % 2 == 1 ? lightStripe : darkStripe));
    background->setVisible(!isHeader);
    for (const auto& separator : separators_)
        separator->setVisible(!isHeader);
}

// Counts back from the right inset. With a width of 1000, an inset of 20, a gap of 10 and three
// columns of 150, column 0 starts at 510 and column 2 at 830, ending at 980.
double VColumnRow::columnX(int column) const
{
    return w() - innerR() - (static_cast<int>(columns.size()) - column) * (columnsWidth + spacing.gap) + spacing.gap;
}

void VColumnRow::setW(double w)
{
    VRow::setW(w);
    background->setWidth(w);
    for (int i = 0; i < std::ssize(columns); ++i)
        if (columns[i])
            columns[i]->setX(columnX(i));
    layOutSeparators();
}

void VColumnRow::setH(double h)
{
    VRow::setH(h);
    background->setHeight(h);
    layOutSeparators();
}

void VColumnRow::layOutSeparators()
{
    for (int i = 0; i < std::ssize(separators_); ++i) {
        ui::Image& separator = *separators_[i];
        // Centres the separator in the gap to the left of its column.
        separator.setPosition(columnX(i) - half(separator.width() + spacing.gap), half(h() - separator.height()));
    }
}

} // namespace fc::game
