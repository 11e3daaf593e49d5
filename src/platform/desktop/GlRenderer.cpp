#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"

#include <SDL.h>
#include <epoxy/gl.h>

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

    const bool masks = std::ranges::any_of(
        frame.commands, [](const auto& command) { return command.state.stencilOp != StencilOp::keep; });
    const auto background = scene::Rgba::of(frame.background);
    bindAsTarget(picture);
    glClearColor(background.red, background.green, background.blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT : 0));
    run(frame, picture);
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

void GlRenderer::run(const DrawList& list, TexturePage* picture)
{
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, list.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    glViewport(0, 0, list.width, list.height);

    for (const auto& command : list.commands) {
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
