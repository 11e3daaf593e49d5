/*
 * Lets the player edit a text by keys, touch and clipboard, and paints it with its selection and
 * caret. The player's changes to text_ all go through replaceSelection(), whether typed, pasted,
 * cut or erased. shaped_ is a cached layout of the text: whatever changes the text, format,
 * direction or size resets it, and shaped() builds it again when next asked. paint() scrolls to
 * the caret before it draws, so the editing methods leave scroll_ alone.
 */
#include "platform/scene/text/TextEditor.h"

#include "platform/runtime/Loop.h"
#include "platform/runtime/Utf8.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/text/SystemText.h"

namespace fc::scene {
namespace {

constexpr double blinkPeriod = 1060;
constexpr double caretWidthPerSize = 1.0 / 16;
constexpr Color selectionColor = 0x3D8BFF;
constexpr double selectionAlpha = 0.45;

/// Drops control characters. A line break stays where there can be lines, and is a blank elsewhere.
std::u32string typable(std::string_view text, bool multiline)
{
    std::u32string characters = Utf8::decode(text);
    // Blanks have to be put in before control characters are dropped, or words would run together.
    // For a single line, "a\tb\r\nc" becomes "a b c".
    std::ranges::replace_if(
        characters, [&](char32_t c) { return c == '\t' || (c == '\n' && !multiline); }, ' ');
    std::erase_if(characters, [](char32_t c) { return (c < ' ' && c != '\n') || c == 0x7F; });
    return characters;
}

} // namespace

TextEditor::TextEditor(TextFormat format, bool multiline) : format_(std::move(format)), multiline_(multiline)
{
    signalTouch.add(this, [this](TouchEvent& event) { onTouch(event); });
    signalRemovedFromStage.add(this, [this] { blur(); });
}

// The destructor stands here because SystemText is only declared in the header, and unique_ptr
// needs the whole type to delete it.
TextEditor::~TextEditor() = default;

void TextEditor::setText(std::string_view text)
{
    text_ = Utf8::encode(typable(text, true));
    shaped_.reset();
    moveCaret(text_.size(), false);
}

void TextEditor::setFormat(const TextFormat& format)
{
    format_ = format;
    shaped_.reset();
}

void TextEditor::setRightToLeft(bool rightToLeft)
{
    rightToLeft_ = rightToLeft;
    shaped_.reset();
}

void TextEditor::setSize(double width, double height)
{
    size_ = {width, height};
    shaped_.reset();
}

void TextEditor::focus()
{
    if (stage() && stage()->focus() && !hasFocus())
        stage()->focus()->loseFocus();
    // The stage is asked for again because handlers of the other editor's signalFocusOut have just
    // run and may have removed this one.
    if (!stage())
        return;
    // The editor has to be owned by a shared_ptr, otherwise shared_from_this() throws.
    stage()->focus_ = std::static_pointer_cast<TextEditor>(shared_from_this());
    stage()->window().setTextInputArea(getBounds(nullptr));
    moveCaret(text_.size(), false);
}

void TextEditor::blur()
{
    // The focus is found through stage(), so this only has an effect while the editor is still on
    // one.
    if (!hasFocus())
        return;
    stage()->focus_.reset();
    stage()->window().setTextInputArea(std::nullopt);
}

void TextEditor::loseFocus()
{
    blur();
    signalFocusOut.dispatch();
}

bool TextEditor::hasFocus() const
{
    return stage() && stage()->focus() == this;
}

int TextEditor::caretIndex() const
{
    return static_cast<int>(Utf8::length(std::string_view(text_).substr(0, caret_)));
}

void TextEditor::select(int anchor, int caret)
{
    moveCaret(Utf8::byteOffset(text_, std::max(anchor, 0)), false);
    moveCaret(Utf8::byteOffset(text_, std::max(caret, 0)), true);
}

std::string TextEditor::selectedText() const
{
    const auto [start, end] = std::minmax(anchor_, caret_);
    return text_.substr(start, end - start);
}

void TextEditor::type(std::string_view characters)
{
    std::u32string accepted = typable(characters, multiline_);
    if (maxChars > 0) {
        // The selection does not count, since it is about to be replaced: with a limit of 10 and 3
        // of 10 characters selected, 3 more may come in. setText() can exceed the limit, hence the
        // maximum with 0 below.
        const auto kept = static_cast<int>(Utf8::length(text_) - Utf8::length(selectedText()));
        accepted = accepted.substr(0, std::max(maxChars - kept, 0));
    }
    if (!accepted.empty())
        replaceSelection(Utf8::encode(accepted));
}

void TextEditor::pressKey(const KeyEvent& key)
{
    const auto character = static_cast<std::size_t>(caretIndex());
    // Movement comes first, so Control with an arrow key moves the caret and is not taken for a
    // shortcut.
    if (const auto offset = caretAfter(key))
        moveCaret(*offset, key.shiftKey);
    else if (key.keyCode == Key::backspace)
        eraseTowards(character == 0 ? 0 : Utf8::byteOffset(text_, character - 1));
    else if (key.keyCode == Key::del)
        eraseTowards(Utf8::byteOffset(text_, character + 1));
    else if (key.keyCode == Key::enter && multiline_)
        type("\n");
    else if (key.keyCode == Key::escape)
        loseFocus();
    else if (key.controlKey)
        pressShortcut(key.keyCode);
}

void TextEditor::pressShortcut(int keyCode)
{
    Window& window = Window::current();
    if (keyCode == 'A') {
        anchor_ = 0;
        caret_ = text_.size();
    } else if (keyCode == 'V') {
        type(window.clipboard());
    } else if ((keyCode == 'C' || keyCode == 'X') && anchor_ != caret_) {
        window.setClipboard(selectedText());
        if (keyCode == 'X')
            replaceSelection({});
    }
}

std::optional<std::size_t> TextEditor::caretAfter(const KeyEvent& key) const
{
    const Rect caret = shaped().caretAt(caret_);
    // Without Shift, left and right first drop a selection by going to its start or end in the
    // text, and take no step beyond it.
    const bool collapses = anchor_ != caret_ && !key.shiftKey;
    switch (key.keyCode) {
    case Key::left: return collapses ? std::min(anchor_, caret_) : shaped().stepVisually(caret_, -1);
    case Key::right: return collapses ? std::max(anchor_, caret_) : shaped().stepVisually(caret_, 1);
    // The caret's middle, moved by its own height, lies in the line above. On the first line the
    // point is outside the text, and the nearest position is taken.
    case Key::up: return shaped().offsetAt(caret.center() - Point{0, caret.height});
    case Key::down: return shaped().offsetAt(caret.center() + Point{0, caret.height});
    // In "ab\ncd" with the caret at 4, the break is found at 2 and the result is 3. With no break,
    // npos + 1 wraps to 0. At 0 the search is skipped, because caret_ - 1 would wrap and search
    // the whole text.
    case Key::home: return caret_ == 0 ? 0 : text_.rfind('\n', caret_ - 1) + 1;
    case Key::end: return std::min(text_.find('\n', caret_), text_.size());
    default: return std::nullopt;
    }
}

void TextEditor::moveCaret(std::size_t offset, bool extendSelection)
{
    caret_ = offset;
    if (!extendSelection)
        anchor_ = offset;
    // Restarting the blink shows the caret at once wherever it lands.
    blinkStart_ = Loop::current().runTime();
}

void TextEditor::eraseTowards(std::size_t offset)
{
    // With a selection the offset is ignored and the selection goes. At either end of the text the
    // offset equals the caret, so nothing is replaced and no change is signalled.
    if (anchor_ == caret_)
        anchor_ = offset;
    if (anchor_ != caret_)
        replaceSelection({});
}

// The signal comes last, when the text, the caret and the discarded layout agree, because its
// handlers may read or set the text.
void TextEditor::replaceSelection(std::string_view replacement)
{
    const std::size_t start = std::min(anchor_, caret_);
    text_.replace(start, selectedText().size(), replacement);
    shaped_.reset();
    moveCaret(start + replacement.size(), false);
    signalChange.dispatch();
}

void TextEditor::onTouch(TouchEvent& event)
{
    const Touch* touch = event.getTouch(*this);
    if (!touch || touch->phase == TouchPhase::hover)
        return;
    event.stopPropagation();
    // focus() puts the caret at the end, so it has to come before the caret is moved to the touch.
    if (touch->phase == TouchPhase::began && !hasFocus())
        focus();
    if (touch->phase == TouchPhase::began || touch->phase == TouchPhase::moved)
        moveCaret(shaped().offsetAt(touch->getLocation(*this)),
                  touch->phase == TouchPhase::moved || (stage() && stage()->isKeyDown(Key::shift)));
}

// The reference holds only until the next reset of shaped_. Without multiline_ there is no width,
// so the text stays unwrapped and scrolls sideways.
SystemText& TextEditor::shaped() const
{
    if (!shaped_) {
        shaped_ = std::make_unique<SystemText>(text_, format_, TextStyle(), false, rightToLeft_);
        shaped_->breakLines(std::max(format_.size, 1.0), multiline_ ? std::optional(size_.x) : std::nullopt);
        shaped_->placeScrolled(size_, scroll_);
    }
    return *shaped_;
}

void TextEditor::scrollToCaret(double caretWidth)
{
    SystemText& text = shaped();
    // Gives how far the caret sticks out of the box, or 0 if it is inside. In a box of 100, a
    // caret from 110 to 112 adds 12 to the scroll, and one at -5 takes 5 off.
    const auto overshoot = [](double start, double end, double room) {
        return start < 0 ? start : std::max(end - room, 0.0);
    };
    const Rect caret = text.caretAt(caret_);
    const Point content = text.measure().size;
    scroll_.x = content.x > size_.x ? scroll_.x + overshoot(caret.x, caret.x + caretWidth, size_.x) : 0;
    scroll_.y = multiline_ && content.y > size_.y ? scroll_.y + overshoot(caret.y, caret.bottom(), size_.y) : 0;
    text.placeScrolled(size_, scroll_);
}

Rect TextEditor::getBounds(const DisplayObject* space) const
{
    return boundsOf({0, 0, size_.x, size_.y}, space);
}

void TextEditor::paint(Painter& painter)
{
    // One sixteenth of the font size, so 2 at size 32, but at least one pixel on screen.
    const double caretWidth = std::max(format_.size * caretWidthPerSize, 1 / painter.pixelScale());
    scrollToCaret(caretWidth);
    // The clip is wider than the box by the caret's width, so a caret at the edge is not cut. The
    // selection goes under the text and the caret over it.
    painter.clippedTo(getBounds(this).inflated(caretWidth, 0), [&] {
        if (hasFocus())
            for (const Rect& rect : shaped().rangeRects(std::min(anchor_, caret_), std::max(anchor_, caret_)))
                painter.fill(rect, Rgba::of(selectionColor, selectionAlpha));
        shaped().paint(painter);
        if (hasFocus() && std::fmod(Loop::current().runTime() - blinkStart_, blinkPeriod) < blinkPeriod / 2)
            painter.fill(shaped().caretAt(caret_).inflated(caretWidth / 2, 0), Rgba::of(format_.color));
    });
}

void TextEditor::dispose()
{
    // The focus is given up before the signals are cleared and the base is disposed of, and
    // without dispatching signalFocusOut.
    blur();
    signalChange.removeAll();
    signalKeyUp.removeAll();
    signalFocusOut.removeAll();
    DisplayObject::dispose();
}

} // namespace fc::scene
