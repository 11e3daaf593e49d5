#pragma once

#include "ui/controls/Button.h"
#include "ui/text/InputSettings.h"
#include "ui/text/InputTextField.h"

#include <string_view>

namespace fc::ui {

/// A one-line text input: a field in a box, with a background and a clear button. A tap anywhere on it focuses it.
class Input : public Container {
public:
    explicit Input(InputSettings settings) : Input(std::move(settings), false) {}

    void addBackground(std::shared_ptr<DisplayObject> newBackground);
    /// The clear button, which shows while there is a text.
    void addCancel(std::shared_ptr<Button> button);

    /// Writing dispatches nothing.
    const std::string& text() const { return inputText->text(); }
    void setText(std::string_view text);
    const std::string& placeHolder() const { return inputText->placeHolder(); }
    void setPlaceHolder(std::string text) { inputText->setPlaceHolder(std::move(text)); }
    /// Limits typing only; 0 for no limit.
    int maxChars() const { return inputText->textFieldRenderer().maxChars(); }
    void setMaxChars(int maxChars) { inputText->textFieldRenderer().setMaxChars(maxChars); }

    void focus() { inputText->focus(); }
    void blur() { inputText->blur(); }
    bool hasFocus() const { return inputText->hasFocus(); }
    /// Empties and focuses the input, then dispatches signalChange and signalClear.
    void clear();

    void setW(double w) override;
    void setH(double h) override;

    InputSettings settings;
    const std::shared_ptr<InputTextField> inputText;
    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<Button> cancel;

    Signal<> signalClear;
    /// The field's own.
    Signal<>& signalFocus = inputText->signalFocus;
    Signal<>& signalBlur = inputText->signalBlur;
    Signal<>& signalChange = inputText->signalChange;
    Signal<const scene::KeyEvent&>& signalKeyUp = inputText->signalKeyUp;

protected:
    Input(InputSettings settings, bool multiline);

private:
    void onClick();
    void update();

    TouchListener touchListener_{this};
};

} // namespace fc::ui
