/*
 * Puts a background and a clear button around an editable field. The field's focus and change
 * signals lead to update(), which decides whether the clear button shows. In this code the parts
 * get their places only in setW() and setH(), so a part added later waits for the next of these
 * calls.
 */
#include "ui/text/Input.h"

namespace fc::ui {

namespace {

/// The layout centres the line, so the text itself hangs from the top of its field.
InputSettings alignedTop(InputSettings settings)
{
    settings.textSettings.verticalAlign = VAlign::top;
    return settings;
}

} // namespace

// The class declares settings before inputText, so the field is built from the adjusted copy and
// not from the argument, which has been moved from by then.
Input::Input(InputSettings given, bool multiline)
    : settings(alignedTop(std::move(given))),
      inputText(add<InputTextField>(settings.textSettings, multiline, settings.textFontEmbedded))
{
    signalFocus.add(this, [this] { update(); });
    signalChange.add(this, [this] { update(); });
    touchListener_.click = {this, [this] { onClick(); }};
}

void Input::addBackground(std::shared_ptr<DisplayObject> newBackground)
{
    background = std::move(newBackground);
    addChildAt(background, 0);
}

void Input::addCancel(std::shared_ptr<Button> button)
{
    cancel = addChild(std::move(button));
    cancel->click = {this, [this] { clear(); }};
    update();
}

void Input::setText(std::string_view text)
{
    inputText->setText(text);
    update();
}

void Input::clear()
{
    // setText() dispatches nothing, so signalChange is sent by hand. It goes out after the focus,
    // so its listeners find the input already empty and focused.
    setText({});
    focus();
    signalChange.dispatch();
    signalClear.dispatch();
}

void Input::onClick()
{
    touchListener_.event()->stopImmediatePropagation();
    if (!hasFocus())
        focus();
}

void Input::update()
{
    if (cancel)
        cancel->setVisible(!text().empty());
}

void Input::setW(double w)
{
    Container::setW(w);
    if (background)
        background->setWidth(w);
    double right = w - settings.paddingR;
    if (cancel) {
        // The button is placed from the right and the field takes the rest: with a width of 300,
        // paddings of 10, a button of 30 and a gap of 5, the button sits at 260 and the field is
        // 245 wide.
        cancel->setX(right - cancel->width());
        right = cancel->x() - settings.gap;
    }
    inputText->setX(settings.paddingL);
    inputText->setW(right - settings.paddingL);
}

void Input::setH(double h)
{
    Container::setH(h);
    if (background)
        background->setHeight(h);
    const TextSettings& text = settings.textSettings;
    // A text height of 0 means that none was given, and the text's size stands in for it. The
    // field then reaches from there down to the bottom of the box.
    inputText->setY(half(h - (text.height != 0 ? text.height : text.size)));
    inputText->setH(h - inputText->y());
    if (!cancel)
        return;
    if (settings.cancelCentered) {
        cancel->setY(half(h - cancel->h()));
    } else {
        cancel->setY(settings.paddingT);
        // Fits the button between the paddings: in a height of 50 with paddings of 5, a button 80
        // high is scaled by 0.5.
        cancel->setScale((h - settings.paddingB - settings.paddingT) / cancel->h());
        // The button's width has changed with it.
        setW(w());
    }
}

} // namespace fc::ui
