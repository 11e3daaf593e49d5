#pragma once

#include "ui/text/renderers/TextFieldRenderer.h"

namespace fc::ui {

/// Edits in the system's text layout, which shapes any script, and asks for the device's soft keyboard when it takes
/// the focus. The editor that every renderer makes already does both, so this one adds nothing to its base; it is the
/// base of the right-to-left renderer, and a theme may choose it by name.
class TextFieldRendererFlow : public TextFieldRenderer {};

} // namespace fc::ui
