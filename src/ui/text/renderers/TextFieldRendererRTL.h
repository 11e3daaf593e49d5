/*
 * Switches the editor to right-to-left as soon as the base has made it, before the caller gets it.
 */
#pragma once

#include "ui/text/renderers/TextFieldRendererFlow.h"

namespace fc::ui {

/// Edits from right to left.
class TextFieldRendererRTL : public TextFieldRendererFlow {
public:
    scene::TextEditor& create(const scene::TextFormat& format, bool multiline) override
    {
        TextFieldRendererFlow::create(format, multiline).setRightToLeft(true);
        return instance();
    }
};

} // namespace fc::ui
