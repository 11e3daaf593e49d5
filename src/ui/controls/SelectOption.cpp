#include "ui/controls/SelectOption.h"

#include "ui/controls/Select.h"

namespace fc::ui {

SelectOption::SelectOption(Select& select)
    : spacing(select.settings.optionSpacing), select_(&select), selectLifetime_(&select)
{}

void SelectOption::setData(const Value& value)
{
    const Select* owner = select();
    if (icon && owner && owner->formatIcon()) {
        const scene::Texture texture = owner->formatIcon()(value);
        if (texture)
            setIconTexture(texture);
        icon->setVisible(static_cast<bool>(texture));
    }
    if (label) {
        const bool formatted = owner && owner->formatText();
        label->setText(formatted ? owner->formatText()(value) : labelOf(value, labelProvider));
        label->setVisible(!formatted || !label->text().empty());
    }
    // A row of the choosing list stands out when it holds the select's value; the select's own option has no list.
    setSelected(isItemSelected());
}

} // namespace fc::ui
