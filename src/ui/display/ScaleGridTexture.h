#pragma once

#include "platform/scene/texture/Texture.h"

namespace fc::ui {

/// A texture with its nine-slice centre, so that a theme can hand both around as one value.
struct ScaleGridTexture {
    scene::Texture texture;
    std::optional<Rect> scale9Grid;
};

} // namespace fc::ui
