#include "platform/desktop/GlRenderer.h"

#include "platform/desktop/GlSurface.h"
#include "platform/scene/render/ChangedArea.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace fc::desktop {
namespace {

using scene::DrawList;
using scene::DrawState;
using scene::PixelRect;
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

void applyClip(const PixelRect& clip, const DrawList& list, bool inWindow)
{
    setEnabled(GL_SCISSOR_TEST, clip != PixelRect{0, 0, list.width, list.height});
    glScissor(clip.left, inWindow ? list.height - clip.bottom : clip.top, clip.right - clip.left,
              clip.bottom - clip.top);
}

bool anyMask(const DrawList& frame)
{
    return std::ranges::any_of(frame.commands,
                               [](const auto& command) { return command.state.stencilOp != StencilOp::keep; });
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

    // Where the driver tells the age of a swapped back buffer, swapping is better: it keeps to the screen's pace.
    if (!surface_.offscreen() && !(epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT))
        if (Display* display = glXGetCurrentDisplay())
            copiesParts_ = epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer") &&
                           !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age");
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
    present(frame);
    if (surface_.offscreen())
        awaitFormerFrames();
}

// A software driver may have no way to tell what a swapped back buffer holds, but let the painted part alone be copied
// to the screen, which leaves the back buffer as it was. Once the window has lost its picture on the screen, as when it
// was covered, the next frame is copied whole.
void GlRenderer::present(const DrawList& frame)
{
    if (!copiesParts_) {
        SDL_GL_SwapWindow(surface_.window());
        return;
    }
    const std::pair size{frame.width, frame.height};
    const bool resized = std::exchange(presentedSize_, size) != size;
    const PixelRect part =
        std::exchange(pictureLost_, false) || resized ? PixelRect{0, 0, frame.width, frame.height} : painted_;
    if (part.empty())
        return;
    glXCopySubBufferMESA(glXGetCurrentDisplay(), glXGetCurrentDrawable(), part.left, frame.height - part.bottom,
                         part.right - part.left, part.bottom - part.top);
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
    // The driver learns the window's size only from a swap, and until then paints and copies by the former size: a
    // smaller window kept rows of its former picture along its top while the frame lay that much lower, and a larger
    // one had its copy reach past the back buffer, which the display refused and the game closed. A window of a new
    // size is swapped once before its frame is painted whole.
    if (!picture && copiesParts_ && presentedSize_ != std::pair{frame.width, frame.height}) {
        SDL_GL_SwapWindow(surface_.window());
        windowHoldsLast_ = false;
    }
    GlPage::empty(*graveyard_);
    prepare(picture);
    preparePagesOf(frame);

    const PixelRect whole{0, 0, frame.width, frame.height};
    const PixelRect changed = scene::changedArea(last_, frame);
    const auto within = [&](const PixelRect& area, int share) {
        return share * scene::areaOf(area) <= scene::areaOf(whole);
    };
    const PixelRect sinceWindowShowedIt = picture ? whole : changedSinceWindowShowed(changed, whole);
    // Painting a part pays while most of the screen stands still; through the kept picture, whose copy costs about as
    // much as a layer over the whole screen, only while little moves. A screen that changes over much of it, as a
    // match in play does every frame, is drawn whole in its place.
    if (within(sinceWindowShowedIt, 2)) {
        keeping_ = false;
        painted_ = sinceWindowShowedIt;
        if (!painted_.empty())
            paint(frame, nullptr, painted_);
    } else if (!within(changed, 4)) {
        keeping_ = false;
        painted_ = whole;
        paint(frame, picture, whole);
    } else {
        if (!kept_ || kept_->width != frame.width || kept_->height != frame.height) {
            kept_ = std::make_unique<TexturePage>(frame.width, frame.height);
            keeping_ = false;
        }
        prepare(kept_.get());
        painted_ = keeping_ ? changed : whole;
        if (!painted_.empty())
            paint(frame, kept_.get(), painted_);
        keeping_ = true;
        copyKept(frame, picture);
    }

    // A capture breaks the line of frames that the window has shown.
    windowHoldsLast_ = !picture;
    if (picture)
        windowChangeCount_ = 0;
    else {
        std::shift_right(windowChanges_.begin(), windowChanges_.end(), 1);
        windowChanges_.front() = changed;
        windowChangeCount_ = std::min(windowChangeCount_ + 1, windowChanges_.size());
    }
    last_ = frame;
}

PixelRect GlRenderer::changedSinceWindowShowed(const PixelRect& changed, const PixelRect& whole) const
{
    const int age = windowHoldsLast_ ? backBufferAge() : 0;
    if (age <= 0 || static_cast<std::size_t>(age - 1) > windowChangeCount_)
        return whole;
    PixelRect area = changed;
    for (std::size_t frame = 0; frame + 1 < static_cast<std::size_t>(age); ++frame)
        area = scene::unionOf(area, windowChanges_[frame]);
    return area;
}

// A window's back buffer holds, after a swap, a picture that the driver says how old it is, or nothing known. An
// offscreen window is a buffer of its own, which a swap leaves as it is, and so is one that is only ever copied.
int GlRenderer::backBufferAge() const
{
    if (surface_.offscreen() || copiesParts_)
        return 1;
    EGLint age = 0;
    if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
        const EGLDisplay display = eglGetCurrentDisplay();
        if (epoxy_has_egl_extension(display, "EGL_EXT_buffer_age") &&
            eglQuerySurface(display, eglGetCurrentSurface(EGL_DRAW), EGL_BUFFER_AGE_EXT, &age))
            return age;
        return 0;
    }
    Display* display = glXGetCurrentDisplay();
    if (!display || !epoxy_has_glx_extension(display, DefaultScreen(display), "GLX_EXT_buffer_age"))
        return 0;
    unsigned int glxAge = 0;
    glXQueryDrawable(display, glXGetCurrentDrawable(), GLX_BACK_BUFFER_AGE_EXT, &glxAge);
    return static_cast<int>(glxAge);
}

void GlRenderer::paint(const DrawList& frame, TexturePage* picture, const PixelRect& area)
{
    const auto background = scene::Rgba::of(frame.background);
    bindAsTarget(picture);
    applyClip(area, frame, picture == nullptr);
    glClearColor(background.red, background.green, background.blue, 1);
    glClear(GL_COLOR_BUFFER_BIT | (anyMask(frame) ? GL_STENCIL_BUFFER_BIT : 0));
    run(frame, picture, area);
}

void GlRenderer::copyKept(const DrawList& frame, TexturePage* picture)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, storageOf(*kept_).framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture ? storageOf(*picture).framebuffer() : 0);
    // The window's first row is its bottom one.
    const int top = picture ? 0 : frame.height;
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, top, frame.width, frame.height - top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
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

void GlRenderer::run(const DrawList& list, TexturePage* picture, std::optional<PixelRect> area)
{
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    upload(GL_ARRAY_BUFFER, list.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    glViewport(0, 0, list.width, list.height);

    const PixelRect whole{0, 0, list.width, list.height};
    const bool part = area && *area != whole;
    const std::vector<bool>* chosen = part ? &areaCommands_.choose(list, *area) : nullptr;
    for (std::size_t index = 0; index < list.commands.size(); ++index) {
        const scene::DrawCommand& command = list.commands[index];
        const DrawState& state = command.state;
        if (state.clip.empty() || (state.texture && state.texture->disposed()) || (chosen && !(*chosen)[index]))
            continue;
        TexturePage* target = state.target ? state.target.get() : picture;
        bindAsTarget(target);
        // A layer holds the pictures of several objects in turn, and is drawn whole.
        runCommand(list, command, target == nullptr,
                   part && !state.target ? scene::intersection(state.clip, *area) : state.clip);
    }

    // Both would hold back the next clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
}

void GlRenderer::runCommand(const DrawList& list, const scene::DrawCommand& command, bool inWindow,
                            const PixelRect& clip)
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
    applyClip(clip, list, inWindow);
    glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                   offset(command.firstIndex * sizeof(std::uint32_t)));
}

const GlProgram& GlRenderer::programFor(const DrawState& state)
{
    const auto found = std::ranges::find_if(programs_, [&](const GlProgram& program) { return program.serves(state); });
    return found != programs_.end() ? *found : programs_.emplace_back(state);
}

} // namespace fc::desktop
