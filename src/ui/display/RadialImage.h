#pragma once

#include "ui/display/RadialQuad.h"

namespace fc::ui {

/// A RadialQuad that shows a texture at its own size. The margins that an atlas trimmed off stay empty.
class RadialImage : public RadialQuad {
public:
    explicit RadialImage(const scene::Texture& texture, double startAngle = 0)
        : RadialQuad(texture.content(), {texture.width(), texture.height()}, startAngle)
    {
        setTexture(texture);
    }
};

} // namespace fc::ui
