#pragma once

#include "platform/scene/Image.h"
#include "ui/display/ScaleGridTexture.h"

namespace fc::ui {

/// The toolkit's picture: smooth when scaled down, and able to fit or cover a box.
class Image : public scene::Image {
public:
    explicit Image(scene::Texture texture = {}, bool trilinear = true);
    explicit Image(const ScaleGridTexture& gridTexture);

    /// Halves the size as it is now scaled, so call it before scaling.
    void centerPivot();
    /// Scale the image, keeping its proportions, to fit the box and to cover it. A height of 0 makes the box square.
    void scaleInBounds(double maxWidth, double maxHeight = 0);
    void scaleOutBounds(double minWidth, double minHeight = 0);

    /// The record last written, whatever has happened to the texture since.
    const ScaleGridTexture& gridTexture() const { return gridTexture_; }
    void setGridTexture(const ScaleGridTexture& gridTexture);

private:
    ScaleGridTexture gridTexture_;
};

} // namespace fc::ui
