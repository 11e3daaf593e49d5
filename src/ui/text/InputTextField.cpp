/*
 * Shows a text as plain display objects and lays a real editor over them while it has the focus.
 * The editor holds the text at all times; showText() copies it to the plain text and picks what is
 * visible. focus() puts the editor on the stage's overlay, and both blur() and dispose() take it
 * away through removeEditor(). Edits come back through the editor's signals, which are passed on
 * as the field's own.
 */
#include "ui/text/InputTextField.h"

#include "platform/scene/Stage.h"

namespace fc::ui {

InputTextField::RendererFactory InputTextField::RENDERER_CLASS = rendererClass<TextFieldRenderer>;

InputTextField::InputTextField(const TextSettings& settings, bool multiline, bool embedFonts)
    : placeholder_(addText(settings)), shown_(addText(settings)), renderer_(RENDERER_CLASS())
{
    placeholder_->setAlpha(0.6);
    // A single line must not wrap on losing the focus, when it did not in the editor.
    shown_->setWordWrap(multiline);

    scene::TextEditor& editor = renderer_->create(settings, multiline);
    renderer_->setEmbedFonts(embedFonts);
    editor.signalChange.add(this, [this] {
        showText();
        signalChange.dispatch();
    });
    editor.signalKeyUp.add(this, [this](const scene::KeyEvent& key) { signalKeyUp.dispatch(key); });
    // An editor that loses the focus by itself takes the same path as a call to blur(), so
    // signalBlur is sent either way.
    editor.signalFocusOut.add(this, [this] { blur(); });
    touchListener_.click = {this, [this] { onClick(); }};

    showText();
    // The class is named because a virtual call from a constructor reaches no override of a
    // derived class.
    InputTextField::setW(width());
    InputTextField::setH(height());
}

std::shared_ptr<Text> InputTextField::addText(const TextSettings& settings)
{
    auto text = add<Text>(settings.width, settings.height);
    text->setSettings(settings);
    return text;
}

void InputTextField::setText(std::string_view text)
{
    renderer_->instance().setText(text);
    showText();
}

void InputTextField::setPlaceHolder(std::string text)
{
    placeholder_->setText(std::move(text));
    showText();
}

void InputTextField::showText()
{
    shown_->setText(text());
    shown_->setVisible(!hasFocus_);
    // The focus plays no part here, so the placeholder stays visible behind the editor until
    // something is typed.
    placeholder_->setVisible(text().empty() && !placeHolder().empty());
}

void InputTextField::onClick()
{
    touchListener_.event()->stopImmediatePropagation();
    if (!hasFocus_)
        focus();
}

void InputTextField::focus()
{
    // Set before showText(), which hides the plain text by this flag so that it does not show
    // through under the editor.
    hasFocus_ = true;
    if (!renderer_->isAdded()) {
        // Over the field, on its own stage: the one made last may be another game's.
        scene::Stage& stage = this->stage() ? *this->stage() : scene::Stage::current();
        renderer_->add(stage.overlay());
        // Added only along with the editor, so focusing twice does not listen twice;
        // removeEditor() cancels it.
        stageResize_ = stage.signalResized.add(this, [this] { placeEditor(); });
    }
    placeEditor();
    renderer_->focus();
    showText();
    signalFocus.dispatch();
}

void InputTextField::blur()
{
    removeEditor();
    signalBlur.dispatch();
}

void InputTextField::removeEditor()
{
    hasFocus_ = false;
    showText();
    stageResize_.cancel();
    renderer_->remove();
}

void InputTextField::placeEditor()
{
    // The size setters call this with or without the focus, and an editor that is not on the stage
    // has no place to take.
    if (!renderer_->isAdded())
        return;
    // The size is measured from the rounded corner, so the editor does not pass the field's right
    // or bottom edge: from x = 10.6 to 110.9, the corner is 11 and the width 99, which ends at
    // 110.
    const Rect area = localToGlobalBounds(shown_->bounds());
    const Point corner{roundHalfUp(area.x), roundHalfUp(area.y)};
    renderer_->viewport(
        {corner.x, corner.y, std::trunc(area.right() - corner.x), std::trunc(area.bottom() - corner.y)});
}

void InputTextField::setW(double w)
{
    Container::setW(w);
    placeholder_->setWidth(w);
    shown_->setWidth(w);
    renderer_->width = toInt32(w);
    placeEditor();
}

void InputTextField::setH(double h)
{
    Container::setH(h);
    placeholder_->setHeight(h);
    shown_->setHeight(h);
    renderer_->height = toInt32(h);
    placeEditor();
}

void InputTextField::dispose()
{
    // Unlike blur(), this dispatches no signalBlur.
    removeEditor();
    Container::dispose();
}

} // namespace fc::ui
