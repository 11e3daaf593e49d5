/*
 * Builds a row with a label at the left and one value column at the right. The constructor
 * registers the value as the row's sole column, show() fills both parts and picks the background
 * by the attribute, and setW() and setH() fit them to the row.
 */
#include "game/view/player/VAttributeRow.h"

#include "game/controller/GXLang.h"
#include "game/view/theme/Theme.h"
#include "ui/display/Image.h"
#include "ui/text/IconLabel.h"

namespace fc::game {

VAttributeRow::VAttributeRow(CMain& cmain, int valueWidth) : VColumnRow(cmain)
{
    setUseHandCursor(false);
    label_ = addChild(theme().createText());
    label_->format().horizontalAlign = ui::HAlign::left;
    label_->setX(2 * innerL());

    const ui::IconLabelSettings settings{.textSettings = theme().textSettingsDefault};
    value_ = addChild(theme().createIconLabelImage(theme().texture("icons/icon_time"), {}, &settings));
    value_->name = "value";
    value_->label->setWordWrap(false);
    // The one number sets both the value's own width and the column width that the row reckons
    // with, so the two agree.
    value_->setW(columnsWidth = valueWidth);
    columns = {value_};
    stripe(0, false);
}

void VAttributeRow::show(const std::string& subject, const std::string& attribute, const std::string& value,
                         bool isTime)
{
    name = attribute;
    background->setTexture(theme().texture("items/item_background_" + Theme::attributeColor(attribute)));
    label_->setText(lang().st("", subject + ".attributes." + attribute));
    // A hidden icon would keep its room.
    value_->icon->setScale(isTime ? 1 : 0);
    value_->setText(value);
}

void VAttributeRow::setW(double w)
{
    VColumnRow::setW(w);
    // The label ends one gap before the value, and is measured after the base class has taken the
    // new width.
    label_->setWidth(columnX(0) - spacing.gap - label_->x());
}

void VAttributeRow::setH(double h)
{
    VColumnRow::setH(h);
    label_->setY(half(h - label_->height()));
    value_->setH(h);
}

} // namespace fc::game
