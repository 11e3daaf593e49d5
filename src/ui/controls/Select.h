#pragma once

#include "platform/runtime/Value.h"
#include "ui/controls/Button.h"
#include "ui/controls/SelectSettings.h"

namespace fc::ui {

class SelectOption;

/// A button that shows the chosen one of some values: codes, numbers or flags. The theme gives it the click that opens
/// the list, and that list sets the value and dispatches signalChanged.
class Select : public Button {
public:
    /// Gives what an option shows for a value. An empty text hides its label, and an empty texture its icon.
    using TextFormatter = Callback<std::string(const Value& value)>;
    using IconFormatter = Callback<scene::Texture(const Value& value)>;

    /// The option that shows the chosen value. Add it before sizing the select.
    void addOption(std::shared_ptr<SelectOption> newOption);

    const Value& value() const { return value_; }
    void setValue(Value value);
    /// A value that is not among the new ones is cleared, unless it is 0, false or empty.
    const Value::List& values() const { return values_; }
    void setValues(Value::List values);

    const TextFormatter& formatText() const { return formatText_; }
    void setFormatText(TextFormatter format);
    const IconFormatter& formatIcon() const { return formatIcon_; }
    void setFormatIcon(IconFormatter format);

    void setW(double w) override;
    void setH(double h) override;

    SelectSettings settings;
    std::shared_ptr<SelectOption> option;
    Signal<> signalChanged;

private:
    void render();

    Value value_;
    Value::List values_;
    TextFormatter formatText_;
    IconFormatter formatIcon_;
};

} // namespace fc::ui
