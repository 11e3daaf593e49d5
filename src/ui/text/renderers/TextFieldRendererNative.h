#pragma once

#include "ui/text/renderers/TextFieldRenderer.h"

namespace fc::ui {

/// Edits as a device's own text entry does: in screen pixels and a device font, and with the focus coming a moment
/// after the tap, when a soft keyboard is ready to open.
class TextFieldRendererNative : public TextFieldRenderer {
public:
    scene::TextEditor& create(const scene::TextFormat& format, bool multiline) override;
    void viewport(const Rect& area) override;
    void focus() override;
    bool embedFonts() const override { return false; }

private:
    int fontSize_ = 0;
    Subscription focusTimer_;
};

} // namespace fc::ui
