/*
 * Keeps a chosen value and passes it to the option that displays it. Changes of the value or of a
 * formatter end in render(), because the option reads the formatters back from this select while
 * it takes the value.
 */
#include "ui/controls/Select.h"

#include "ui/controls/SelectOption.h"

namespace fc::ui {

void Select::addOption(std::shared_ptr<SelectOption> newOption)
{
    option = addChild(std::move(newOption));
}

void Select::setValue(Value value)
{
    // The value isn't checked against values_, and signalChanged isn't dispatched here.
    value_ = std::move(value);
    render();
}

void Select::setValues(Value::List values)
{
    values_ = std::move(values);
    if (value_.truthy() && std::ranges::count(values_, value_) == 0)
        setValue({});
}

void Select::setFormatText(TextFormatter format)
{
    formatText_ = std::move(format);
    render();
}

void Select::setFormatIcon(IconFormatter format)
{
    formatIcon_ = std::move(format);
    render();
}

void Select::render()
{
    if (option)
        option->setData(value_);
}

void Select::setW(double w)
{
    Button::setW(w);
    if (!option)
        return;
    // The option fills the button's inner area, which is read after the base class has taken the
    // new size.
    option->setX(innerL());
    option->setW(innerW());
}

void Select::setH(double h)
{
    Button::setH(h);
    if (!option)
        return;
    option->setY(innerT());
    option->setH(innerH());
}

} // namespace fc::ui
