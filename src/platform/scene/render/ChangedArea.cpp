#include "platform/scene/render/ChangedArea.h"

#include "platform/scene/texture/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace fc::scene {
namespace {

bool sameVertex(const Vertex& a, const Vertex& b)
{
    return std::memcmp(&a, &b, sizeof(Vertex)) == 0;
}

/// The same way of drawing, wherever each list keeps its constants.
bool sameState(const DrawList& a, const DrawState& first, const DrawList& b, const DrawState& second)
{
    const auto constants = [](const DrawList& list, const DrawState& state) {
        return std::span(list.constants)
            .subspan(static_cast<std::size_t>(state.firstConstant), static_cast<std::size_t>(state.constantCount));
    };
    return first.target == second.target && first.texture == second.texture &&
           first.textureRevision == second.textureRevision && first.smoothing == second.smoothing &&
           first.shading == second.shading && first.parameters == second.parameters && first.clip == second.clip &&
           first.maskDepth == second.maskDepth && first.stencilOp == second.stencilOp &&
           first.recolor == second.recolor && std::ranges::equal(constants(a, first), constants(b, second)) &&
           // A picture given up since shows nothing now, though it may have been drawn.
           !(first.texture && first.texture->disposed());
}

/// The lists may keep the same triangles at other places.
bool sameTriangles(const DrawList& a, std::size_t firstOfA, const DrawList& b, std::size_t firstOfB, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index)
        if (!sameVertex(a.vertices[a.indices[firstOfA + index]], b.vertices[b.indices[firstOfB + index]]))
            return false;
    return true;
}

bool sameCommand(const DrawList& a, const DrawCommand& first, const DrawList& b, const DrawCommand& second)
{
    return first.indexCount == second.indexCount && sameState(a, first.state, b, second.state) &&
           sameTriangles(a, static_cast<std::size_t>(first.firstIndex), b, static_cast<std::size_t>(second.firstIndex),
                         static_cast<std::size_t>(first.indexCount));
}

PixelRect boundsOf(const DrawList& list, const DrawState& state, std::size_t firstIndex, std::size_t count)
{
    constexpr float far = std::numeric_limits<float>::max();
    float left = far, top = far, right = -far, bottom = -far;
    for (std::size_t index = firstIndex; index < firstIndex + count; ++index) {
        const Vertex& vertex = list.vertices[list.indices[index]];
        // Behind the eye the triangle is cut where it crosses the near plane, anywhere on the screen.
        if (!(vertex.w > 0))
            return state.clip;
        left = std::min(left, vertex.x / vertex.w);
        right = std::max(right, vertex.x / vertex.w);
        top = std::min(top, vertex.y / vertex.w);
        bottom = std::max(bottom, vertex.y / vertex.w);
    }
    if (left > right)
        return {};
    const PixelRect& clip = state.clip;
    const auto within = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    return intersection(
        clip, {within(std::floor(left), clip.left, clip.right), within(std::floor(top), clip.top, clip.bottom),
               within(std::ceil(right), clip.left, clip.right), within(std::ceil(bottom), clip.top, clip.bottom)});
}

/// What has changed so far, walking both frames in their order. A layer that a changed command draws on has changed
/// for whatever reads it later in the frame.
class Changes {
public:
    Changes(const DrawList& before, const DrawList& after)
        : before_(before), after_(after), whole_{0, 0, after.width, after.height}
    {}

    bool whole() const { return area_ == whole_; }
    const PixelRect& area() const { return area_; }

    /// Triangles that one frame draws and the other does not.
    void differ(const DrawList& list, const DrawCommand& command, std::size_t firstIndex, std::size_t count)
    {
        if (command.state.target)
            changedLayers_.push_back(command.state.target.get());
        else
            area_ = unionOf(area_, intersection(whole_, boundsOf(list, command.state, firstIndex, count)));
    }
    void differ(const DrawList& list, const DrawCommand& command)
    {
        differ(list, command, static_cast<std::size_t>(command.firstIndex),
               static_cast<std::size_t>(command.indexCount));
    }

    /// A command of one frame against one of the other at the same place in the order.
    void compare(const DrawCommand& first, const DrawCommand& second)
    {
        if (sameCommand(before_, first, after_, second)) {
            if (std::ranges::find(changedLayers_, first.state.texture.get()) != changedLayers_.end())
                differ(after_, second);
        } else if (sameState(before_, first.state, after_, second.state)) {
            // Only some triangles moved, came, went or took another colour, as a button does whose alpha pulses among
            // others that share its draw call: the others are painted as they were, in the same order.
            constexpr std::size_t corners = 3;
            const auto firstCount = static_cast<std::size_t>(first.indexCount);
            const auto secondCount = static_cast<std::size_t>(second.indexCount);
            const auto ofFirst = [&](std::size_t index) { return static_cast<std::size_t>(first.firstIndex) + index; };
            const auto ofSecond = [&](std::size_t index) {
                return static_cast<std::size_t>(second.firstIndex) + index;
            };
            const std::size_t common = std::min(firstCount, secondCount);
            for (std::size_t index = 0; index < common; index += corners)
                if (!sameTriangles(before_, ofFirst(index), after_, ofSecond(index), corners)) {
                    differ(before_, first, ofFirst(index), corners);
                    differ(after_, second, ofSecond(index), corners);
                }
            differ(before_, first, ofFirst(common), firstCount - common);
            differ(after_, second, ofSecond(common), secondCount - common);
        } else {
            differ(before_, first);
            differ(after_, second);
        }
    }

private:
    const DrawList& before_;
    const DrawList& after_;
    const PixelRect whole_;
    PixelRect area_;
    std::vector<const TexturePage*> changedLayers_;
};

} // namespace

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    const PixelRect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                           std::min(a.bottom, b.bottom)};
    return common.empty() ? PixelRect{} : common;
}

PixelRect unionOf(const PixelRect& a, const PixelRect& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

long long areaOf(const PixelRect& rect)
{
    return rect.empty() ? 0 : static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

PixelRect reachOf(const DrawList& list, const DrawCommand& command)
{
    return boundsOf(list, command.state, static_cast<std::size_t>(command.firstIndex),
                    static_cast<std::size_t>(command.indexCount));
}

// The frames are matched as a common start, a common end, and between them, when both have as many commands there,
// command against command. That is what a part that moves or pulses gives, and a dialog that opens or closes
// changes its own place and what it covers, which the commands between take in.
PixelRect changedArea(const DrawList& before, const DrawList& after)
{
    const PixelRect whole{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || before.background != after.background)
        return whole;
    const auto& first = before.commands;
    const auto& second = after.commands;
    const std::size_t shorter = std::min(first.size(), second.size());
    std::size_t start = 0;
    while (start < shorter && sameCommand(before, first[start], after, second[start]))
        ++start;

    Changes changes(before, after);
    if (first.size() == second.size()) {
        for (std::size_t index = start; index < first.size() && !changes.whole(); ++index)
            changes.compare(first[index], second[index]);
        return changes.area();
    }
    std::size_t end = 0;
    while (end < shorter - start &&
           sameCommand(before, first[first.size() - 1 - end], after, second[second.size() - 1 - end]))
        ++end;
    for (std::size_t index = start; index < first.size() - end; ++index)
        changes.differ(before, first[index]);
    for (std::size_t index = start; index < second.size() - end; ++index)
        changes.differ(after, second[index]);
    for (std::size_t index = 0; index < end && !changes.whole(); ++index)
        changes.compare(first[first.size() - end + index], second[second.size() - end + index]);
    return changes.area();
}

const std::vector<bool>& AreaCommands::choose(const DrawList& list, const PixelRect& area)
{
    chosen_.assign(list.commands.size(), false);
    read_.clear();
    for (std::size_t index = list.commands.size(); index-- > 0;) {
        const DrawCommand& command = list.commands[index];
        const DrawState& state = command.state;
        const bool chosen = state.target ? std::ranges::find(read_, state.target.get()) != read_.end()
                                         : !intersection(reachOf(list, command), area).empty();
        chosen_[index] = chosen;
        if (chosen && state.texture && std::ranges::find(read_, state.texture.get()) == read_.end())
            read_.push_back(state.texture.get());
    }
    return chosen_;
}

} // namespace fc::scene
