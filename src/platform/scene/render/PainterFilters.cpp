// The painter's filters, and the layers in which they work.

#include "platform/runtime/Numbers.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/render/Filter.h"
#include "platform/scene/render/Painter.h"
#include "platform/scene/texture/TexturePage.h"

#include <utility>

namespace fc::scene {
namespace {

/// The blur shader reads this many samples to each side.
constexpr double blurTaps = 4;

Rect toRect(const PixelRect& area)
{
    return Rect::fromEdges(area.left, area.top, area.right, area.bottom);
}

// May run past the picture; the clip of the layer cuts off the rest.
PixelRect inflated(const PixelRect& area, int margin)
{
    return {area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}

} // namespace

// paintFiltered() calls this, and the painter then calls the object's paint() and not draw(), so
// the filter is not applied twice.
void ShaderFilter::paint(Painter& painter, DisplayObject& object) const
{
    painter.paintRecolored(object, *this);
}

void DropShadowFilter::paint(Painter& painter, DisplayObject& object) const
{
    painter.paintShadowed(object, *this);
}

// Layers are handed out as a stack. The one returned still counts as in use, and the caller must
// lower layersInUse_ once it has drawn it.
template <class Paint>
std::shared_ptr<TexturePage> Painter::paintLayer(const PixelRect& area, Paint&& paint)
{
    if (layersInUse_ == layers_.size())
        layers_.push_back(std::make_shared<TexturePage>(list_->width, list_->height));
    // A pointer of its own, since layers painted inside this one may make the vector grow and
    // move.
    auto layer = layers_[layersInUse_++];

    // The layer starts with a full clip, no masks and no recolouring. Those of the outer state
    // apply when the layer is drawn, so shading for that must be chosen after this call, which
    // restores the old state whole.
    const DrawState outerState =
        std::exchange(editState(), {.target = layer, .clip = {0, 0, list_->width, list_->height}});
    const Place outerPlace = place_;
    useShading(Shading::erase);
    blit(area, {}, {});
    // The alpha applies once, when the layer is drawn.
    moveTo(place_.transform, {place_.tint.red, place_.tint.green, place_.tint.blue, 1});
    paint();
    place_ = outerPlace;
    editState() = outerState;
    return layer;
}

// Works in pixels, whatever the current space. In a list 800 wide, an area from 200 reads from u =
// 0.25; an offset of 4 draws it at 204 but reads the same place.
void Painter::blit(const PixelRect& area, Point offset, Rgba color)
{
    const Rect rect = toRect(area);
    const auto uv = [this](double x, double y) { return Point{x / list_->width, y / list_->height}; };
    addQuad({.origin = {offset.x, offset.y, 1}}, rect, uv(rect.x, rect.y), uv(rect.right(), rect.bottom()),
            premultiplied(color));
}

PixelRect Painter::pixelsAround(const DisplayObject& object, double margin) const
{
    // The extra pixel leaves room for edges: with no margin, 10.3 to 20.2 becomes 9.3 to 21.2, and
    // the right side is rounded up to 22.
    const Rect pixels = place_.matrix.apply(object.getBounds(&object))
                            .inflated(margin + 1, margin + 1)
                            .intersected(toRect({0, 0, list_->width, list_->height}));
    return {toInt32(pixels.x), toInt32(pixels.y), toInt32(std::ceil(pixels.right())),
            toInt32(std::ceil(pixels.bottom()))};
}

void Painter::paintRecolored(DisplayObject& object, const ShaderFilter& filter)
{
    if (state_.recolor) {
        // A draw call has one program, so the outer filter works on the finished picture of the inner one.
        const PixelRect area = pixelsAround(object, 0);
        // The layer's state has no program, so the inner call takes the direct way below.
        useShading(Shading::textured, paintLayer(area, [&] { paintRecolored(object, filter); }));
        blit(area, {}, {.alpha = place_.tint.alpha});
        --layersInUse_;
        return;
    }

    // Neighbours whose filters are alike, as the players of a team are, then share their draw call.
    auto& constants = list_->constants;
    // With equal constants at the end of the list, firstConstant stays the same and so can the
    // state. Otherwise they are appended: after 20 floats, the next range starts at 20. The size
    // is tested first because last() needs that many.
    const std::size_t count = filter.constants.size();
    if (constants.size() < count || !std::ranges::equal(std::span(constants).last(count), filter.constants))
        constants.insert(constants.end(), filter.constants.begin(), filter.constants.end());

    editState().recolor = filter.program();
    state_.firstConstant = static_cast<int>(constants.size() - count);
    state_.constantCount = static_cast<int>(count);
    object.paint(*this);
    editState().recolor = nullptr;
    // Back to zero, so that later shapes without a filter compare equal to those before.
    state_.firstConstant = state_.constantCount = 0;
}

void Painter::paintShadowed(DisplayObject& object, const DropShadowFilter& filter)
{
    const double reach = filter.blur * pixelScale();
    const Point offset = Point{std::cos(filter.angle), std::sin(filter.angle)} * (filter.distance * pixelScale());
    const PixelRect area = pixelsAround(object, reach);
    if (area.empty())
        return;
    // The blur reads beyond the area, where the layers must hold nothing of earlier objects.
    const PixelRect read = inflated(area, toInt32(reach) + 2);
    // The distance between samples in texture coordinates: a reach of 8 pixels over 4 samples is 2
    // pixels, or 0.0025 of a width of 800.
    const auto step = [&](int pixels) { return static_cast<float>(reach / blurTaps / pixels); };

    const auto picture = paintLayer(read, [&] { object.paint(*this); });
    // The first layer must still count as in use here, or this pass would erase and overwrite the
    // picture that it reads. The strength is 1, as the second pass applies the real one.
    const auto blurredAcross = paintLayer(read, [&] {
        useShading(Shading::blur, picture, Smoothing::bilinear, {step(list_->width), 0, 1});
        blit(area, {}, {});
    });
    useShading(Shading::blur, blurredAcross, Smoothing::bilinear,
               {0, step(list_->height), static_cast<float>(filter.strength)});
    // The shadow goes down first, so the object's picture covers it. Both take the object's alpha
    // here, since the layers were painted without it.
    blit(area, offset, Rgba::of(filter.color, filter.alpha * place_.tint.alpha));
    useShading(Shading::textured, picture);
    blit(area, {}, {.alpha = place_.tint.alpha});
    // Frees both layers for the objects that follow, which erase their area before painting.
    layersInUse_ -= 2;
}

} // namespace fc::scene
