/*
 * Records the outlines of a layer, measures them and draws them with Cairo. add stores the steps,
 * the two bounds methods work from what was recorded, and rasterize plays it back: drawAlone
 * paints each layer on a Sheet of its own, runs the filters over the pixels and cuts the result
 * with the mask, and then it is blended onto the picture. Sheets of different sizes line up
 * because each keeps the coordinates of its area. A Sheet owns the pixels that Cairo works on, so
 * no context may keep one as its source once it is gone.
 */
#include "ui/graphics/VectorShape.h"

#include "platform/runtime/Bitmap.h"
#include "platform/runtime/Numbers.h"

#include <cairo.h>

#include <array>
#include <utility>

namespace fc::ui {

namespace {

using Step = VectorShape::Step;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A transparent picture of an area, drawn on in that area's coordinates.
class Sheet {
public:
    explicit Sheet(const Rect& area)
        : width_(std::max(1, toInt32(area.width))),
          height_(std::max(1, toInt32(area.height))),
          pixels_(static_cast<std::size_t>(width_) * height_)
    {
        // Cairo draws straight into pixels_, whose buffer stays where it is when a Sheet is moved.
        auto* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                            CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
        // The area's top left corner lands on pixel (0, 0), whatever its coordinates are.
        cairo_surface_set_device_offset(surface, -area.x, -area.y);
        context_.reset(cairo_create(surface));
        cairo_surface_destroy(surface);
        cairo_set_fill_rule(context(), CAIRO_FILL_RULE_EVEN_ODD);
    }

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    void filter(const RasterFilter& filter)
    {
        // Cairo has to finish its pending drawing before the pixels are touched, and to be told
        // afterwards that they have changed.
        cairo_surface_flush(surface());
        filter.apply(pixels_.data(), width_, height_);
        cairo_surface_mark_dirty(surface());
    }

    Bitmap toBitmap() const
    {
        cairo_surface_flush(surface());
        Bitmap bitmap(width_, height_);
        auto out = bitmap.pixels.begin();
        // Each 0xAARRGGBB becomes the bytes red, green, blue, alpha: 0x80402010 gives 40 20 10 80
        // in hex. The colours stay premultiplied.
        for (const std::uint32_t pixel : pixels_)
            for (const int shift : {16, 8, 0, 24})
                *out++ = static_cast<std::uint8_t>(pixel >> shift);
        return bitmap;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    // Declared after pixels_, so that the context is destroyed before the memory it draws on.
    Context context_{nullptr, cairo_destroy};
};

void setSource(cairo_t* context, scene::Color color, double alpha)
{
    const auto rgba = scene::Rgba::of(color, alpha);
    cairo_set_source_rgba(context, rgba.red, rgba.green, rgba.blue, rgba.alpha);
}

void setSource(cairo_t* context, const RadialGradient& gradient)
{
    constexpr std::array extends{CAIRO_EXTEND_PAD, CAIRO_EXTEND_REFLECT, CAIRO_EXTEND_REPEAT};
    // Runs from the focal point to the unit circle, which the matrix below stretches to the box.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(gradient.focalPointRatio, 0, 0, 0, 0, 1);
    // The shortest list decides, so a stop that lacks one of its values is left out.
    for (std::size_t i = 0; i < std::min({gradient.colors.size(), gradient.alphas.size(), gradient.ratios.size()});
         ++i) {
        const auto rgba = scene::Rgba::of(gradient.colors[i], gradient.alphas[i]);
        cairo_pattern_add_color_stop_rgba(pattern, gradient.ratios[i] / 255, rgba.red, rgba.green, rgba.blue,
                                          rgba.alpha);
    }
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, gradient.box.center().x, gradient.box.center().y);
    cairo_matrix_scale(&matrix, gradient.box.width / 2, gradient.box.height / 2);
    // The turn acts before the stretch, so the box stays put and the turn shows only with an
    // off-centre focal point.
    cairo_matrix_rotate(&matrix, gradient.rotation);
    // Cairo wants the way from the drawing to the pattern, hence the inverse. A box without width
    // or height has none, and the pattern then keeps its unit size.
    if (cairo_matrix_invert(&matrix) == CAIRO_STATUS_SUCCESS)
        cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, extends[static_cast<int>(gradient.spread)]);
    cairo_set_source(context, pattern);
    cairo_pattern_destroy(pattern);
}

void trace(cairo_t* context, const Step& step, Point from)
{
    // How far towards the corner the control points of a quarter ellipse lie.
    constexpr double bulge = 0.5522847498;
    if (step.kind == Step::Kind::move) {
        cairo_move_to(context, step.to.x, step.to.y);
    } else if (step.kind == Step::Kind::line) {
        cairo_line_to(context, step.to.x, step.to.y);
    } else {
        // From (0, 0) to (10, 10) with the corner (10, 0), the control points are about (5.5, 0)
        // and (10, 4.5).
        const Point first = from + (step.corner - from) * bulge;
        const Point second = step.to + (step.corner - step.to) * bulge;
        cairo_curve_to(context, first.x, first.y, second.x, second.y, step.to.x, step.to.y);
    }
}

void stroke(cairo_t* context, const LineStyle& style)
{
    constexpr std::array caps{CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE};
    constexpr std::array joints{CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL};
    setSource(context, style.color, style.alpha);
    // drawnBounds counts on the same minimum width, so the two must change together.
    cairo_set_line_width(context, std::max(1.0, style.thickness));
    cairo_set_line_cap(context, caps[static_cast<int>(style.caps)]);
    cairo_set_line_join(context, joints[static_cast<int>(style.joints)]);
    cairo_set_miter_limit(context, style.miterLimit);
    cairo_stroke(context);
}

void fillFigure(cairo_t* context, const VectorShape::Figure& figure)
{
    if (const auto* solid = std::get_if<SolidFill>(&figure.fill))
        setSource(context, solid->color, solid->alpha);
    else if (const auto* gradient = std::get_if<RadialGradient>(&figure.fill))
        setSource(context, *gradient);
    else
        return;
    // The exchange below hands trace the point before the step, where a quarter starts, and moves
    // the pen on.
    Point pen;
    for (const Step& step : figure.steps)
        trace(context, step, std::exchange(pen, step.to));
    cairo_fill(context);
}

/// Strokes each run of steps that share a line style as one path, so that they are joined.
void strokeFigure(cairo_t* context, const VectorShape::Figure& figure)
{
    Point pen;
    for (auto step = figure.steps.begin(); step != figure.steps.end();) {
        const std::optional<LineStyle> style = step->line;
        // The path is new for each run, so it has to pick up where the last run stopped.
        cairo_move_to(context, pen.x, pen.y);
        for (; step != figure.steps.end() && step->line == style; ++step)
            trace(context, *step, std::exchange(pen, step->to));
        if (style)
            stroke(context, *style);
        // A run without a style is traced only to move the pen, and its path is dropped here.
        cairo_new_path(context);
    }
}

Sheet drawAlone(const VectorShape& shape, const Rect& area)
{
    Sheet sheet(area);
    cairo_t* context = sheet.context();
    // Cairo applies the latest transform first, so the shape turns about its own origin and is
    // then moved.
    cairo_translate(context, shape.position.x, shape.position.y);
    cairo_rotate(context, shape.rotation);
    if (shape.background) {
        const Rect box = shape.drawnBounds();
        setSource(context, *shape.background, 1);
        cairo_rectangle(context, box.x, box.y, box.width, box.height);
        cairo_fill(context);
    }
    for (const auto& figure : shape.figures) {
        // The fill goes first, or it would cover the inner half of the line.
        fillFigure(context, figure);
        strokeFigure(context, figure);
    }
    // Filters work on finished pixels, so a shadow's offset does not turn with the layer.
    for (const RasterFilter& filter : shape.filters)
        sheet.filter(filter);
    if (shape.mask) {
        const Sheet mask = drawAlone(*shape.mask, area);
        // The mask was placed when it was drawn, so the layer's own move and turn must not act on
        // it.
        cairo_identity_matrix(context);
        cairo_set_operator(context, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(context, mask.surface(), 0, 0);
        cairo_paint(context);
        // The mask's pixels go with this scope.
        setSource(context, scene::black, 0);
    }
    return sheet;
}

} // namespace

void VectorShape::add(Step::Kind kind, Point to, Point corner)
{
    auto& steps = figures.back().steps;
    // A figure has to start with a jump, since drawing and measuring begin each one at (0, 0).
    // After move(5, 5), fill() and line(9, 5), the new figure first gets a move to (5, 5).
    if (steps.empty() && kind != Step::Kind::move)
        steps.push_back({Step::Kind::move, pen, {}, line});
    steps.push_back({kind, to, corner, line});
    pen = to;
}

Rect VectorShape::drawnBounds() const
{
    // Optional, because a flat box, such as that of a level line without a style, still counts.
    std::optional<Rect> bounds;
    for (const Figure& figure : figures) {
        Point from;
        for (const Step& step : figure.steps) {
            // A quarter ellipse stays within the box of its two ends.
            if (step.kind != Step::Kind::move) {
                const double reach = step.line ? std::max(1.0, step.line->thickness) / 2 : 0;
                const Rect box = Rect{from.x, from.y}.united({step.to.x, step.to.y}).inflated(reach, reach);
                bounds = bounds ? bounds->united(box) : box;
            }
            from = step.to;
        }
    }
    return bounds.value_or(Rect());
}

Rect VectorShape::filteredBounds() const
{
    const Rect drawn = drawnBounds();
    if (drawn.empty())
        return drawn;
    // Each filter is measured on the whole pixels of what is drawn, on its own rather than after the others.
    const Rect pixels{drawn.x, drawn.y, std::max(1.0, std::trunc(drawn.width)),
                      std::max(1.0, std::trunc(drawn.height))};
    // A glow of 6 around a shape from 0 to 20 gives -3 to 23.
    Rect bounds = drawn;
    for (const RasterFilter& filter : filters)
        bounds = bounds.united(filter.affected(pixels));
    return bounds;
}

Bitmap rasterize(const std::vector<std::unique_ptr<VectorShape>>& layers, const Rect& area)
{
    // In the order of BlendMode.
    constexpr std::array operators{CAIRO_OPERATOR_OVER,      CAIRO_OPERATOR_DEST_OUT,   CAIRO_OPERATOR_ADD,
                                   CAIRO_OPERATOR_MULTIPLY,  CAIRO_OPERATOR_SCREEN,     CAIRO_OPERATOR_DARKEN,
                                   CAIRO_OPERATOR_LIGHTEN,   CAIRO_OPERATOR_DIFFERENCE, CAIRO_OPERATOR_OVERLAY,
                                   CAIRO_OPERATOR_HARD_LIGHT};
    const Sheet picture(area);
    for (const auto& layer : layers) {
        // What lies just outside the area may still cast its shadow into it.
        Rect reach = area;
        for (const RasterFilter& filter : layer->filters)
            reach = reach.inflated(filter.affected({}).width, filter.affected({}).height);
        // Each filter has widened this area on all sides by its full extent. The default shadow is
        // moved by 3 and blurred by 2 more, which makes 5.
        const Sheet sheet = drawAlone(*layer, reach);
        cairo_set_operator(picture.context(), operators[static_cast<int>(layer->blendMode)]);
        cairo_set_source_surface(picture.context(), sheet.surface(), 0, 0);
        cairo_paint(picture.context());
        // Lets go of the sheet, whose pixels are freed at the end of this turn of the loop.
        setSource(picture.context(), scene::black, 0);
    }
    return picture.toBitmap();
}

} // namespace fc::ui
