#pragma once

#include "ui/containers/Container.h"
#include "ui/listeners/TouchListener.h"
#include "ui/text/Text.h"
#include "ui/text/renderers/TextFieldRenderer.h"

#include <string_view>

namespace fc::ui {

/// An editable text. It is an ordinary Text until it gets the focus; then an editor is laid over it, above all layers.
/// The editor does not move along with the field, and only leaves when the field is blurred or disposed.
class InputTextField : public Container {
public:
    using RendererFactory = std::unique_ptr<TextFieldRenderer> (*)();
    template <class Renderer>
    static std::unique_ptr<TextFieldRenderer> rendererClass()
    {
        return std::make_unique<Renderer>();
    }
    /// For the fields made from now on: `RENDERER_CLASS = rendererClass<TextFieldRendererRTL>;`.
    static RendererFactory RENDERER_CLASS;

    InputTextField(const TextSettings& settings, bool multiline, bool embedFonts);

    /// Writing dispatches nothing.
    const std::string& text() const { return renderer_->instance().text(); }
    void setText(std::string_view text);
    /// Shown, paler, while the text is empty.
    const std::string& placeHolder() const { return placeholder_->text(); }
    void setPlaceHolder(std::string text);

    void focus();
    void blur();
    bool hasFocus() const { return hasFocus_; }
    TextFieldRenderer& textFieldRenderer() const { return *renderer_; }

    void setW(double w) override;
    void setH(double h) override;
    void dispose() override;

    Signal<> signalFocus;
    Signal<> signalBlur;
    /// The player has edited the text.
    Signal<> signalChange;
    Signal<const scene::KeyEvent&> signalKeyUp;

private:
    std::shared_ptr<Text> addText(const TextSettings& settings);
    void onClick();
    void showText();
    void placeEditor();
    void removeEditor();

    std::shared_ptr<Text> placeholder_;
    std::shared_ptr<Text> shown_;
    std::unique_ptr<TextFieldRenderer> renderer_;
    TouchListener touchListener_{this};
    Subscription stageResize_;
    bool hasFocus_ = false;
};

} // namespace fc::ui
