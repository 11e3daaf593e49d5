#pragma once

#include "platform/scene/texture/Texture.h"
#include "ui/graphics/VectorShape.h"

namespace fc::ui {

/// Draws a simple picture in code and makes a texture of it:
///
///     TextureGraphics().fill(white).circle(36).layer().erase().fill().circle(26, 36, 36).toTexture();
///
/// Every call goes to the current layer, and nothing is rasterised before the end. A shape shows only after fill(),
/// radialGradient() or lineStyle(). Angles are radians, clockwise, unless they are named otherwise.
class TextureGraphics {
public:
    /// A number that defaults to another of the arguments.
    using Optional = std::optional<double>;

    TextureGraphics() { layer(); }
    static TextureGraphics create() { return {}; }

    /// Starts a new layer on top.
    TextureGraphics& layer();
    /// What is drawn next is the mask of the current layer.
    TextureGraphics& mask();

    /// The output is the picture's own bounds, until a size or a crop is given.
    TextureGraphics& trim(bool trimmed = true);
    /// The output runs from (0, 0). A side of 0 takes the picture's measure, without what its filters reach.
    TextureGraphics& size(double width, double height);
    /// The output is this rectangle, whatever size() says later.
    TextureGraphics& crop(double width, double height, double x = 0, double y = 0);

    TextureGraphics& filter(const RasterFilter& filter);
    TextureGraphics& blur(double blurX = 1, Optional blurY = {}, int quality = 1);
    /// The blur defaults to the distance.
    TextureGraphics& shadow(double distance = 4, double angleDegrees = 45, scene::Color color = scene::black,
                            double alpha = 1, Optional blur = {});
    TextureGraphics& glow(double blurX = 6, Optional blurY = {}, scene::Color color = scene::black, double alpha = 1);
    TextureGraphics& blend(BlendMode mode);
    /// The layer takes away from those below it.
    TextureGraphics& erase() { return blend(BlendMode::erase); }
    /// Fills the layer's bounding box behind it.
    TextureGraphics& background(scene::Color color = scene::white);
    TextureGraphics& rotate(double angle);
    TextureGraphics& translate(double dx, double dy);

    /// Shapes that overlap within one fill cancel, so concentric circles give rings.
    TextureGraphics& fill(scene::Color color = scene::white, double alpha = 1);
    TextureGraphics& radialGradient(RadialGradient gradient);
    TextureGraphics& end();
    TextureGraphics& lineStyle(const LineStyle& style = {});

    TextureGraphics& move(double x, double y);
    TextureGraphics& line(double x, double y);
    TextureGraphics& lines(const std::vector<Point>& vertices);
    /// The same, from x and y in turn. A last odd number is left out.
    TextureGraphics& lines(const std::vector<double>& coordinates);
    /// The corners are rounded with an ellipse of the given width and height.
    TextureGraphics& rect(double width, double height, double x = 0, double y = 0, double cornerWidth = 0,
                          Optional cornerHeight = {});
    /// Without a centre, these three touch the axes.
    TextureGraphics& circle(double radius, Optional x = {}, Optional y = {});
    TextureGraphics& ellipse(double radiusX, double radiusY, Optional x = {}, Optional y = {});
    /// Straight pieces of `step` radians, up to the end angle but without it. With `onlyLine` a line leads to its
    /// start, in place of a jump. The angles are taken as they are, so the defaults give a whole circle.
    TextureGraphics& arc(double radius, double startAngle = 0, double endAngle = 6.2832, Optional x = {},
                         Optional y = {}, bool counterClockwise = false, double step = 0.01, bool onlyLine = false);
    /// Regular, around (x, y), with sides of the given length.
    TextureGraphics& polygon(int sides, double length, double x = 0, double y = 0);
    /// Points right, from the middle of its tail at (x, y).
    TextureGraphics& arrow(double length, double thickness, double tipLength, double tipWidth, double x = 0,
                           double y = 0);

    /// With what the filters reach, but without the layers' own rotation and position.
    Rect getBounds() const;
    /// At least 1 by 1.
    Bitmap toBitmapData() const;
    scene::Texture toTexture() const;

private:
    Rect outputArea() const;

    std::vector<std::unique_ptr<VectorShape>> layers_;
    VectorShape* shape_ = nullptr;
    bool trimmed_ = true;
    std::optional<Rect> clipRect_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace fc::ui
