#pragma once

#include "game/view/utils/VListItem.h"

namespace fc::ui {
class IconLabel;
class Text;
} // namespace fc::ui

namespace fc::game {

/// A row that names one fact and gives its value, on the colour of that attribute.
class VAttributeRow : public VColumnRow {
public:
    VAttributeRow(CMain& cmain, int valueWidth);

    void setW(double w) override;
    void setH(double h) override;

protected:
    /// The name is the text "<subject>.attributes.<attribute>".
    void show(const std::string& subject, const std::string& attribute, const std::string& value, bool isTime = false);

    std::shared_ptr<ui::IconLabel> value_;

private:
    std::shared_ptr<ui::Text> label_;
};

} // namespace fc::game
