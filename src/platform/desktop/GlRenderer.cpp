#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace fc::desktop {
namespace {

using scene::DrawList;
using scene::DrawState;
using scene::StencilOp;
using scene::TexturePage;
using scene::Vertex;

const void* offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes an offset.
}

template <class T>
void upload(GLenum buffer, const std::vector<T>& data)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

GlPage& storageOf(TexturePage& page)
{
    return static_cast<GlPage&>(*page.storage);
}

void bindAsTarget(TexturePage* page)
{
    glBindFramebuffer(GL_FRAMEBUFFER, page ? storageOf(*page).framebuffer() : 0);
}

void applyMask(const DrawState& state)
{
    const bool drawsColor = state.stencilOp == StencilOp::keep;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    setEnabled(GL_STENCIL_TEST, !drawsColor || state.maskDepth > 0);
    glStencilFunc(GL_EQUAL, state.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : state.stencilOp == StencilOp::increment ? GL_INCR : GL_DECR);
}

void applyClip(const scene::PixelRect& clip, const DrawList& list, bool inWindow)
{
    setEnabled(GL_SCISSOR_TEST, clip != scene::PixelRect{0, 0, list.width, list.height});
    glScissor(clip.left, inWindow ? list.height - clip.bottom : clip.top, clip.right - clip.left,
              clip.bottom - clip.top);
}

template <class T>
bool sameRange(const std::vector<T>& a, const std::vector<T>& b, std::size_t from, std::size_t to)
{
    return to <= a.size() && to <= b.size() &&
           (from >= to || std::memcmp(a.data() + from, b.data() + from, (to - from) * sizeof(T)) == 0);
}

/// How many first commands, at most `limit`, draw the same in both: the same states over the same vertices. The painter
/// appends vertices, indices and constants in the order of the commands, so the first commands use their first ones.
std::size_t commonStart(const DrawList& a, const DrawList& b,
                        std::size_t limit = std::numeric_limits<std::size_t>::max())
{
    if (a.width != b.width || a.height != b.height || a.background != b.background)
        return 0;
    std::size_t indexEnd = 0, vertexEnd = 0, constantEnd = 0;
    std::size_t count = 0;
    for (; count < std::min({a.commands.size(), b.commands.size(), limit}); ++count) {
        const scene::DrawCommand& command = a.commands[count];
        if (!(command == b.commands[count]))
            break;
        const auto firstIndex = static_cast<std::size_t>(command.firstIndex);
        const std::size_t lastIndex = firstIndex + static_cast<std::size_t>(command.indexCount);
        if (!sameRange(a.indices, b.indices, firstIndex, lastIndex))
            break;
        std::size_t vertices = vertexEnd;
        for (std::size_t index = firstIndex; index < lastIndex; ++index)
            vertices = std::max<std::size_t>(vertices, a.indices[index] + 1);
        const auto constants =
            std::max(constantEnd, static_cast<std::size_t>(command.state.firstConstant + command.state.constantCount));
        if (!sameRange(a.vertices, b.vertices, vertexEnd, vertices) ||
            !sameRange(a.constants, b.constants, constantEnd, constants))
            break;
        indexEnd = std::max(indexEnd, lastIndex);
        vertexEnd = vertices;
        constantEnd = constants;
    }
    return count;
}

/// The rest of the frame may start at that command: no mask is in force there, for a copied picture has no stencil.
bool startsClear(const DrawList& frame, std::size_t command)
{
    if (command >= frame.commands.size())
        return true;
    const DrawState& state = frame.commands[command].state;
    return state.maskDepth == 0 && state.stencilOp == StencilOp::keep;
}

} // namespace

GlRenderer::GlRenderer(GlSurface& surface) : surface_(surface)
{
    surface_.makeCurrent();
    const auto text = [](GLenum name) { return std::string(reinterpret_cast<const char*>(glGetString(name))); };
    driver_ = text(GL_RENDERER) + ", " + text(GL_VERSION);

    GLuint indexBuffer = 0;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(Vertex), offset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Vertex), offset(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offset(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlRenderer::~GlRenderer()
{
    if (inFlight_.empty())
        return;
    surface_.makeCurrent();
    for (void* fence : inFlight_)
        glDeleteSync(static_cast<GLsync>(fence));
}

void GlRenderer::show(const DrawList& frame)
{
    drawFrame(frame, nullptr);
    SDL_GL_SwapWindow(surface_.window());
    if (surface_.offscreen())
        awaitFormerFrames();
}

// Behind a window, the swap holds the program back once the driver is a frame or two behind. Offscreen nothing does,
// and the frames still to be drawn would pile up in the driver with all their memory.
void GlRenderer::awaitFormerFrames()
{
    constexpr std::size_t framesBehind = 2;
    constexpr GLuint64 forever = std::numeric_limits<GLuint64>::max();
    inFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    if (inFlight_.size() > framesBehind) {
        const auto former = static_cast<GLsync>(inFlight_.front());
        inFlight_.pop_front();
        glClientWaitSync(former, GL_SYNC_FLUSH_COMMANDS_BIT, forever);
        glDeleteSync(former);
    }
}

Bitmap GlRenderer::capture(const DrawList& frame)
{
    TexturePage picture(frame.width, frame.height);
    drawFrame(frame, &picture);
    Bitmap bitmap(frame.width, frame.height);
    bindAsTarget(&picture);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void GlRenderer::drawFrame(const DrawList& frame, TexturePage* picture)
{
    surface_.makeCurrent();
    GlPage::empty(*graveyard_);
    prepare(picture);
    preparePagesOf(frame);

    const std::size_t kept = keep(frame);
    const bool masks = std::ranges::any_of(
        frame.commands, [](const auto& command) { return command.state.stencilOp != StencilOp::keep; });
    const auto background = scene::Rgba::of(frame.background);
    bindAsTarget(picture);
    glClearColor(background.red, background.green, background.blue, 1);
    if (kept > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, storageOf(*kept_).framebuffer());
        // The window's first row is its bottom one.
        const int top = picture ? 0 : frame.height;
        glBlitFramebuffer(0, 0, frame.width, frame.height, 0, top, frame.width, frame.height - top, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        bindAsTarget(picture);
        if (masks)
            glClear(GL_STENCIL_BUFFER_BIT);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
    }
    run(frame, picture, kept);
}

std::size_t GlRenderer::keep(const DrawList& frame)
{
    // A start is kept once it has been the same over three frames: one that changes every frame or two, as a match
    // in play does, would only cost a copy more.
    const std::size_t common = commonStart(last_, frame);
    const std::size_t still = std::min(common, lastCommon_);
    lastCommon_ = common;
    last_ = frame;

    if (keptCount_ > 0 && commonStart(keptFrom_, frame, keptCount_) == keptCount_ && startsClear(frame, keptCount_))
        return keptCount_;
    keptCount_ = 0;
    keptFrom_.clear();
    std::size_t count = still;
    while (count > 0 && !startsClear(frame, count))
        --count;
    if (count == 0)
        return 0;

    if (!kept_ || kept_->width != frame.width || kept_->height != frame.height)
        kept_ = std::make_unique<TexturePage>(frame.width, frame.height);
    prepare(kept_.get());
    const auto background = scene::Rgba::of(frame.background);
    bindAsTarget(kept_.get());
    glClearColor(background.red, background.green, background.blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    run(frame, kept_.get(), 0, count);
    keptFrom_ = frame;
    keptCount_ = count;
    return count;
}

void GlRenderer::prepare(TexturePage* page)
{
    if (!page || page->disposed())
        return;
    if (!page->storage)
        page->storage = std::make_unique<GlPage>(*page, graveyard_);
    for (const DrawList& list : std::exchange(page->pendingDraws, {})) {
        preparePagesOf(list);
        run(list, page);
    }
}

void GlRenderer::preparePagesOf(const DrawList& list)
{
    for (const auto& command : list.commands) {
        prepare(command.state.target.get());
        prepare(command.state.texture.get());
    }
}

void GlRenderer::run(const DrawList& list, TexturePage* picture, std::size_t first, std::size_t end)
{
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, list.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    glViewport(0, 0, list.width, list.height);

    for (std::size_t index = first; index < std::min(end, list.commands.size()); ++index) {
        const scene::DrawCommand& command = list.commands[index];
        const DrawState& state = command.state;
        if (state.clip.empty() || (state.texture && state.texture->disposed()))
            continue;
        TexturePage* target = state.target ? state.target.get() : picture;
        bindAsTarget(target);
        runCommand(list, command, target == nullptr);
    }

    // Both would hold back the next clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
}

void GlRenderer::runCommand(const DrawList& list, const scene::DrawCommand& command, bool inWindow)
{
    const DrawState& state = command.state;
    const GlProgram& program = programFor(state);
    glUseProgram(program.id);
    // The window's first row is its bottom one.
    const float down = inWindow ? -1 : 1;
    glUniform4f(program.toClip, 2 / static_cast<float>(list.width), down * 2 / static_cast<float>(list.height), -1,
                -down);
    glUniform3fv(program.parameters, 1, state.parameters.data());
    if (state.constantCount > 0)
        glUniform4fv(program.constants, state.constantCount / 4, &list.constants[state.firstConstant]);
    if (state.texture)
        storageOf(*state.texture).bindAsSource(state.smoothing);

    setEnabled(GL_BLEND, state.shading != scene::Shading::erase);
    applyMask(state);
    applyClip(state.clip, list, inWindow);
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   offset(command.firstIndex * sizeof(std::uint32_t)));
}

const GlProgram& GlRenderer::programFor(const DrawState& state)
{
    const auto found = std::ranges::find_if(programs_, [&](const GlProgram& program) { return program.serves(state); });
    return found != programs_.end() ? *found : programs_.emplace_back(state);
}

} // namespace fc::desktop
