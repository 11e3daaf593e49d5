/*
 * Turns a display tree into triangles and draw commands. draw() enters a child's space, sends it
 * through its mask and filter, and the child's own paint() calls back with shapes or further
 * children. Shapes take their position and tint from place_ and their shading, clip and mask depth
 * from state_. Each shape appends its vertices and indices and then calls commit(), which extends
 * the last command or begins another if the state differs. Whatever changes the place, clip or
 * mask depth for a child puts it back afterwards.
 */
#include "platform/scene/render/Painter.h"

#include "platform/scene/Mesh.h"
#include "platform/scene/Quad.h"
#include "platform/scene/render/Filter.h"
#include "platform/scene/texture/TexturePage.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace fc::scene {
namespace {

using Corners = std::array<Vector3, 4>;

// Top left, top right, bottom left, bottom right, the order on which addQuad() relies. The corners
// are not yet divided by z.
Corners cornersOf(const Matrix& matrix, const Rect& rect)
{
    return {matrix.lift({rect.x, rect.y}), matrix.lift({rect.right(), rect.y}), matrix.lift({rect.x, rect.bottom()}),
            matrix.lift({rect.right(), rect.bottom()})};
}

/// Whether all corners lie beyond the same edge. Comparing before the division also holds behind the eye.
bool outside(const Corners& corners, const PixelRect& clip)
{
    // One bit for each edge, which survives only if all four corners set it. A quad whose corners
    // lie beyond different edges is kept, though it may still miss the clip.
    unsigned common = 0b1111;
    for (const Vector3& corner : corners)
        common &= (corner.x <= clip.left * corner.z) | (corner.x >= clip.right * corner.z) << 1 |
                  (corner.y <= clip.top * corner.z) << 2 | (corner.y >= clip.bottom * corner.z) << 3;
    return common != 0;
}

Vertex vertexAt(Vector3 position, Point uv, Rgba8 color)
{
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z),
            static_cast<float>(uv.x),       static_cast<float>(uv.y),       color};
}

// Rounds and keeps within low and high: from 0 to 100, 10.5 gives 11 and 250 gives 100. The limit
// comes before the cast, so a huge position cannot overflow the int.
int nearestPixel(double position, int low, int high)
{
    return position > low ? static_cast<int>(std::min<double>(position + 0.5, high)) : low;
}

} // namespace

void Painter::paint(DisplayObject& root, DrawList& list, int width, int height, double scale)
{
    list.clear();
    list.width = width;
    list.height = height;
    list_ = &list;
    camera_ = Camera::facing(width, height);
    // Also marks the state as edited, so that the first commit() begins a command instead of
    // extending one in an empty list.
    editState() = {.clip = {0, 0, width, height}};
    layersInUse_ = 0;
    separate_ = false;
    // blit() divides by the list's size to find texture coordinates, so a layer must have exactly
    // that size.
    std::erase_if(layers_, [&](const auto& layer) { return layer->width != width || layer->height != height; });

    moveTo({.xAxis = {scale, 0, 0}, .yAxis = {0, scale, 0}, .zAxis = {0, 0, scale}}, {});
    draw(root);
}

void Painter::moveTo(const Transform& transform, Rgba tint)
{
    // All four are set together, so the matrix and the packed colour always match the transform
    // and the tint.
    place_ = {transform, camera_.project(transform), tint, premultiplied(tint)};
}

void Painter::draw(DisplayObject& child)
{
    // A mask counts by shape alone, so a child with no alpha still takes part in it, and the masks
    // and filters of children within it are passed over.
    const bool paintsMask = state_.stencilOp != StencilOp::keep;
    if (!child.visible() || (child.alpha() == 0 && !paintsMask) || child.scaleX() == 0 || child.scaleY() == 0)
        return;
    // Comes before the transform, colour and alpha are read, so changes made here show in this
    // frame.
    child.beforeDraw();
    within(child.transform(), Rgba::of(child.color(), child.alpha()), [&] {
        if (paintsMask)
            child.paint(*this);
        else if (child.mask())
            paintMasked(child);
        else
            paintFiltered(child);
    });
}

void Painter::paintFiltered(DisplayObject& object)
{
    if (object.filter())
        object.filter()->paint(*this, object);
    else
        object.paint(*this);
}

void Painter::paintMasked(DisplayObject& object)
{
    DisplayObject& mask = *object.mask();
    // A mask without a parent is placed as if it were a child of the object.
    const Matrix toObject = mask.parent() ? mask.matrixTo(&object) : mask.transform().flattened();

    // An upright rectangle, as every scroller has, needs only the scissors.
    if (typeid(mask) == typeid(Quad) && toObject.isAxisAligned() && place_.matrix.isAxisAligned())
        return clippedTo(toObject.apply(mask.getBounds(&mask)), [&] { paintFiltered(object); });

    const auto stencil = [&](StencilOp op) {
        // Both must move: the mask's own shapes use the matrix, while its children start from the
        // transform.
        const Matrix objectMatrix = std::exchange(place_.matrix, place_.matrix * toObject);
        const Transform objectTransform = place_.transform;
        place_.transform = objectTransform * Transform{.xAxis = {toObject.xAxis.x, toObject.xAxis.y, 0},
                                                       .yAxis = {toObject.yAxis.x, toObject.yAxis.y, 0},
                                                       .origin = {toObject.origin.x, toObject.origin.y, 0}};
        paintStencil(mask, op);
        place_.matrix = objectMatrix;
        place_.transform = objectTransform;
    };
    // Under one outer mask, pixels counting 1 rise to 2, the object is drawn where the count is 2,
    // and the second pass brings them back to 1.
    stencil(StencilOp::increment);
    paintFiltered(object);
    stencil(StencilOp::decrement);
}

void Painter::paintStencil(DisplayObject& mask, StencilOp op)
{
    editState().stencilOp = op;
    mask.paint(*this);
    editState().stencilOp = StencilOp::keep;
    // The depth changes only after the mask is painted. Raising therefore tests the outer depth
    // and lowering the inner one, and where triangles of a mask overlap, a pixel counts once.
    editState().maskDepth += op == StencilOp::increment ? 1 : -1;
}

// The new clip never reaches beyond the outer one. A rectangle wholly to one side collapses to no
// width or height, and clippedTo() then skips its painting.
PixelRect Painter::narrowClip(const Rect& rect)
{
    const PixelRect outer = state_.clip;
    const Rect pixels = place_.matrix.apply(rect);
    setClip({nearestPixel(pixels.x, outer.left, outer.right), nearestPixel(pixels.y, outer.top, outer.bottom),
             nearestPixel(pixels.right(), outer.left, outer.right),
             nearestPixel(pixels.bottom(), outer.top, outer.bottom)});
    return outer;
}

void Painter::setClip(const PixelRect& clip)
{
    editState().clip = clip;
}

// Changes to the state begin here, since commit() compares states only when the flag is set.
DrawState& Painter::editState()
{
    stateEdited_ = true;
    return state_;
}

void Painter::useShading(Shading shading, const std::shared_ptr<TexturePage>& page, Smoothing smoothing,
                         std::array<float, 3> parameters)
{
    // A page whose contents change gets a new command, even though the pointer is the same.
    const unsigned revision = page ? page->revision : 0;
    if (state_.shading == shading && state_.texture == page && state_.smoothing == smoothing &&
        state_.parameters == parameters && state_.textureRevision == revision)
        return;
    DrawState& state = editState();
    state.shading = shading;
    state.texture = page;
    state.textureRevision = revision;
    state.smoothing = smoothing;
    state.parameters = parameters;
}

void Painter::useTexture(const Texture& texture, Smoothing smoothing)
{
    if (!texture)
        return useShading(Shading::plain);
    if (smoothing == Smoothing::trilinear && !texture.page()->mipMaps)
        smoothing = Smoothing::bilinear;
    useShading(Shading::textured, texture.page(), smoothing);
}

void Painter::useDistanceField(const Texture& texture, double steepness)
{
    useShading(Shading::distanceField, texture.page(), Smoothing::bilinear, {static_cast<float>(steepness)});
}

void Painter::fill(const Rect& rect, Rgba color)
{
    useShading(Shading::plain);
    addQuad(place_.matrix, rect, {}, {}, premultiplied(place_.tint * color));
}

void Painter::stretch(const Texture& texture, const Rect& source, const Rect& place)
{
    // Cuts the place in proportion. If 100 points fill 200 units and the content spans 10 to 60,
    // the quad starts 20 units in and is 100 wide. The test for emptiness also guards the
    // divisions by the source's size.
    const Rect shown = source.intersected(texture.content());
    if (shown.empty() || place.empty())
        return;
    const double scaleX = place.width / source.width;
    const double scaleY = place.height / source.height;
    addQuad(place_.matrix,
            {place.x + (shown.x - source.x) * scaleX, place.y + (shown.y - source.y) * scaleY, shown.width * scaleX,
             shown.height * scaleY},
            texture.toPage({shown.x, shown.y}), texture.toPage({shown.right(), shown.bottom()}), place_.color);
}

void Painter::triangles(const Texture& texture, std::span<const MeshVertex> vertices, std::span<const unsigned> indices)
{
    if (indices.empty())
        return;
    // Checked before anything is appended, so a throw leaves the list as it was.
    if (std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range("A mesh names a vertex that it does not have");

    // Mesh indices count from 0, so with 8 vertices already in the list, index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(list_->vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const Point uv = texture.toPage({vertex.texCoords.x * texture.width(), vertex.texCoords.y * texture.height()});
        list_->vertices.push_back(vertexAt(place_.matrix.lift(vertex.position), uv,
                                           premultiplied(place_.tint * Rgba::of(vertex.color, vertex.alpha))));
    }
    for (const unsigned index : indices)
        list_->indices.push_back(first + index);
    commit(static_cast<int>(indices.size()));
}

void Painter::addQuad(const Matrix& matrix, const Rect& place, Point firstUv, Point lastUv, Rgba8 color)
{
    const Corners corners = cornersOf(matrix, place);
    if (outside(corners, state_.clip))
        return;

    const auto first = static_cast<std::uint32_t>(list_->vertices.size());
    list_->vertices.insert(list_->vertices.end(),
                           {vertexAt(corners[0], firstUv, color), vertexAt(corners[1], {lastUv.x, firstUv.y}, color),
                            vertexAt(corners[2], {firstUv.x, lastUv.y}, color), vertexAt(corners[3], lastUv, color)});
    // Two triangles that share the diagonal from top right to bottom left and turn the same way.
    list_->indices.insert(list_->indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    commit(6);
}

// The indices must already be in the list: with 18 there and 6 of them new, a new command starts
// at 12. A state that was changed and changed back still equals the last command's, so the shapes
// join it.
void Painter::commit(int indexCount)
{
    auto& commands = list_->commands;
    if (std::exchange(separate_, false) || (stateEdited_ && (commands.empty() || commands.back().state != state_)))
        commands.push_back({state_, static_cast<int>(list_->indices.size()) - indexCount, 0});
    stateEdited_ = false;
    commands.back().indexCount += indexCount;
}

double Painter::pixelScale() const
{
    const Matrix& matrix = place_.matrix;
    const double longest =
        std::max(Point{matrix.xAxis.x, matrix.xAxis.y}.length(), Point{matrix.yAxis.x, matrix.yAxis.y}.length());
    // Axes of 2 and 3 with a depth of 1.5 give 3 / 1.5 = 2. At or behind the eye the length is
    // left undivided.
    return matrix.origin.z > 0 ? longest / matrix.origin.z : longest;
}

// The same test by which addQuad() drops quads, so a false answer means that filling the rectangle
// would add nothing.
bool Painter::canSee(const Rect& rect) const
{
    return !outside(cornersOf(place_.matrix, rect), state_.clip);
}

} // namespace fc::scene
