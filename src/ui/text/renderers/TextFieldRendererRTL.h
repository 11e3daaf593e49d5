#pragma once

#include "ui/text/renderers/TextFieldRenderer.h"

namespace fc::ui {

/// Edits from right to left.
class TextFieldRendererRTL : public TextFieldRenderer {
public:
    scene::TextEditor& create(const scene::TextFormat& format, bool multiline) override
    {
        TextFieldRenderer::create(format, multiline).setRightToLeft(true);
        return instance();
    }
};

} // namespace fc::ui
