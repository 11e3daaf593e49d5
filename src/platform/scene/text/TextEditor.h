#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/text/TextFormat.h"

namespace fc::scene {

class SystemText;

/// An editable text in a system font, with a caret, a selection and the clipboard. It has no background: its owner lays
/// it over a field by adding it to Stage::overlay(), and calls focus().
class TextEditor : public DisplayObject {
public:
    explicit TextEditor(TextFormat format = {}, bool multiline = false);
    ~TextEditor() override;

    /// Writing dispatches nothing, ignores maxChars and puts the caret at the end.
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    bool multiline() const { return multiline_; }
    /// The direction of a text whose letters do not settle it.
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool rightToLeft);

    /// How many characters typing and pasting may bring the text to; 0 for no limit.
    int maxChars = 0;

    /// The size of the box before scaling.
    Point size() const { return size_; }
    void setSize(double width, double height);

    /// Takes the keyboard, with the caret at the end. Does nothing while the editor is off the stage.
    void focus();
    /// Gives the keyboard up without a signal, as leaving the stage does.
    void blur();
    bool hasFocus() const;

    /// In characters.
    int caretIndex() const;
    void select(int anchor, int caret);
    std::string selectedText() const;

    /// The player has edited the text.
    Signal<> signalChange;
    Signal<const KeyEvent&> signalKeyUp;
    /// The player has pressed elsewhere or on Escape, or another editor has taken the keyboard.
    Signal<> signalFocusOut;

    /// The stage calls these on the editor that has the focus.
    void type(std::string_view characters);
    void pressKey(const KeyEvent& key);
    void loseFocus();

    Rect getBounds(const DisplayObject* space) const override;
    void paint(Painter& painter) override;
    void dispose() override;

private:
    void onTouch(TouchEvent& event);
    void pressShortcut(int keyCode);
    /// Where a key takes the caret, or nothing for a key that does not move it.
    std::optional<std::size_t> caretAfter(const KeyEvent& key) const;
    void moveCaret(std::size_t offset, bool extendSelection);
    void eraseTowards(std::size_t offset);
    void replaceSelection(std::string_view replacement);
    SystemText& shaped() const;
    void scrollToCaret(double caretWidth);

    std::string text_;
    TextFormat format_;
    bool multiline_;
    bool rightToLeft_ = false;
    Point size_{100, 30};
    // The two ends of the selection, in bytes.
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    Point scroll_;
    double blinkStart_ = 0;
    mutable std::unique_ptr<SystemText> shaped_;
};

} // namespace fc::scene
