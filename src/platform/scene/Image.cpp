/*
 * Draws a texture as rectangles stretched in the image's own unscaled coordinates. paint() binds
 * the texture, then chooses nine slices, tiles or one stretch over the natural size; a nine-slice
 * grid wins when both grids are set. Slices and Tiles each work out one axis, and the paint
 * methods cross columns with rows. Both divide by the image's own scale, so corners and tiles
 * regain their size once it is applied.
 */
#include "platform/scene/Image.h"

#include "platform/scene/render/Painter.h"

namespace fc::scene {
namespace {

/// The four edges of the three slices along one axis, in the texture and in the image.
struct Slices {
    std::array<double, 4> source;
    std::array<double, 4> placed;

    // With a texture of 30, a grid from 10 to 20, a size of 100 and a scale of 2, the factor is
    // 0.5 and the placed edges are 0, 5, 95 and 100.
    Slices(double textureSize, double gridStart, double gridEnd, double size, double scale)
    {
        const double start = std::clamp(gridStart, 0.0, textureSize);
        const double end = std::clamp(gridEnd, start, textureSize);
        const double corners = start + textureSize - end;
        // A grid over the whole texture leaves no corners to divide by. At a scale of 0 the first
        // term is infinite, so the second is taken.
        const double factor = corners > 0 ? std::min(1 / scale, size / corners) : 0;
        source = {0, start, end, textureSize};
        placed = {0, start * factor, size - (textureSize - end) * factor, size};
    }
};

/// The tiles along one axis, of which the first and the last may be cut.
struct Tiles {
    // Tiles far smaller than a pixel would take for ever and show nothing more.
    static constexpr double most = 512;

    double size;
    double step;
    double first;
    int count;

    // For a size of 100, an offset of 10 and tiles of 40, first becomes -30 and count 4, with
    // edges at 0, 10, 50, 90 and 100.
    Tiles(double size, double offset, double tileSize, double scale)
        : size(size), step(std::max(tileSize / scale, size / most)), first(std::fmod(offset / scale, step))
    {
        if (first > 0)
            first -= step;
        // A scale of 0 makes this NaN, which fails the comparison below and gives no tiles instead
        // of an undefined cast.
        const double needed = std::ceil((size - first) / step);
        count = needed > 0 ? static_cast<int>(needed) : 0;
    }

    double edge(int tile) const { return std::clamp(first + tile * step, 0.0, size); }
    /// How far through a tile a position lies, from 0 to 1.
    double fraction(int tile, double position) const { return (position - first) / step - tile; }
};

} // namespace

// The base is built before the member, so the size is read before the texture is moved away.
Image::Image(Texture texture) : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

void Image::setTexture(Texture texture)
{
    texture_ = std::move(texture);
    if (naturalSize() == Point{})
        readjustSize();
}

void Image::readjustSize()
{
    setNaturalSize(texture_.width(), texture_.height());
}

void Image::paint(Painter& painter)
{
    if (!texture_)
        return;
    painter.useTexture(texture_, smoothing_);
    if (scale9Grid_)
        paintSlices(painter, *scale9Grid_);
    else if (tileGrid_)
        paintTiles(painter, *tileGrid_);
    else
        painter.stretch(texture_, {0, 0, texture_.width(), texture_.height()},
                        {0, 0, naturalSize().x, naturalSize().y});
}

void Image::paintSlices(Painter& painter, const Rect& grid) const
{
    // A mirrored image has a negative scale, of which only the magnitude matters here.
    const Slices columns(texture_.width(), grid.x, grid.right(), naturalSize().x, std::abs(scaleX()));
    const Slices rows(texture_.height(), grid.y, grid.bottom(), naturalSize().y, std::abs(scaleY()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& down) {
                return Rect::fromEdges(across[column], down[row], across[column + 1], down[row + 1]);
            };
            painter.stretch(texture_, cell(columns.source, rows.source), cell(columns.placed, rows.placed));
        }
    }
}

void Image::paintTiles(Painter& painter, const Rect& grid) const
{
    const double width = texture_.width();
    const double height = texture_.height();
    const Tiles columns(naturalSize().x, grid.x, grid.width > 0 ? grid.width : width, std::abs(scaleX()));
    const Tiles rows(naturalSize().y, grid.y, grid.height > 0 ? grid.height : height, std::abs(scaleY()));
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const Rect placed =
                Rect::fromEdges(columns.edge(column), rows.edge(row), columns.edge(column + 1), rows.edge(row + 1));
            // Going back from the clamped edges crops a cut tile rather than squeezing it: a tile
            // of 40 starting at -30 shows its texture from 0.75 to 1.
            const Rect source = Rect::fromEdges(
                columns.fraction(column, placed.x) * width, rows.fraction(row, placed.y) * height,
                columns.fraction(column, placed.right()) * width, rows.fraction(row, placed.bottom()) * height);
            painter.stretch(texture_, source, placed);
        }
    }
}

} // namespace fc::scene
