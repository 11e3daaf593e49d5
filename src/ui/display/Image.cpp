/*
 * Sets up a picture's smoothing, pivot, scale and nine-slice grid. A grid texture is one record
 * that supplies both texture and grid, and it is kept so that it can be read back.
 */
#include "ui/display/Image.h"

#include "ui/Spacing.h"

namespace fc::ui {

Image::Image(scene::Texture texture, bool trilinear) : scene::Image(std::move(texture))
{
    if (trilinear)
        setSmoothing(scene::Smoothing::trilinear);
}

Image::Image(const ScaleGridTexture& gridTexture) : Image(gridTexture.texture)
{
    setGridTexture(gridTexture);
}

void Image::centerPivot()
{
    setPivot(half(width()), half(height()));
}

void Image::scaleInBounds(double maxWidth, double maxHeight)
{
    Spacing::scaleInBounds(*this, maxWidth, maxHeight);
}

void Image::scaleOutBounds(double minWidth, double minHeight)
{
    const double boxWidth = toInt32(minWidth);
    const double boxHeight = toInt32(minHeight) == 0 ? boxWidth : toInt32(minHeight);
    // Resets the scale so that width() and height() give the unscaled size; otherwise the old
    // scale would distort the ratios.
    setScale(1);
    // The larger ratio covers the box: a 50 by 200 picture in a box of 100 by 100 has ratios 2 and
    // 0.5, and grows to 100 by 400.
    const double scale = std::max(boxWidth / width(), boxHeight / height());
    // A picture without a size divides by zero, and then the scale stays at 1.
    if (std::isfinite(scale))
        setScale(scale);
}

void Image::setGridTexture(const ScaleGridTexture& gridTexture)
{
    gridTexture_ = gridTexture;
    setTexture(gridTexture.texture);
    setScale9Grid(gridTexture.scale9Grid);
}

} // namespace fc::ui
