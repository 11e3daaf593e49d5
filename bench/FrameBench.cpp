// One frame at 1280 by 720: four blended full-screen layers and a thousand small sprites. Frame/floor draws it with
// bare GL, and is the yardstick for Frame/sprites, which draws it through the display tree.

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlSurface.h"
#include "platform/scene/Image.h"
#include "support/scene/TestStage.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace fc {
namespace {

constexpr int width = 1280;
constexpr int height = 720;
constexpr int layerCount = 4;
constexpr int spriteCount = 1000;
constexpr int spriteSize = 24;

// Shared by both benchmarks, so that they fill the same number of pixels.
const desktop::WindowOptions offscreen{.width = width, .height = height, .offscreen = true};

/// Half transparent, so that no driver can skip the blending.
Bitmap pattern(int patternWidth, int patternHeight)
{
    Bitmap bitmap(patternWidth, patternHeight);
    // Every fourth byte is the alpha, 128, and the others stay between 0 and 127: byte 18 gives
    // 126, byte 19 is an alpha, byte 20 gives 140 % 128 = 12. No colour exceeds its alpha, as
    // premultiplied blending needs.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
        bitmap.pixels[i] = i % Bitmap::bytesPerPixel == 3 ? 128 : i * 7 % 128;
    return bitmap;
}

Point spritePosition(int sprite, int frame)
{
    // The remainders keep the whole sprite on screen, its corner below 1256 across and 696 down.
    // Sprite 40 in frame 1 stands at 1480.7 - 1256 = 224.7 and 2120 - 3 * 696 = 32. Only x depends
    // on the frame.
    return {std::fmod(sprite * 37 + frame * 0.7, width - spriteSize), std::fmod(sprite * 53, height - spriteSize)};
}

void useBareProgram()
{
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    // Turns pixels, counted from the top left, into clip space: (0, 0) becomes (-1, 1) and (1280,
    // 720) becomes (1, -1). The 640 and 360 are half of width and height and must change with
    // them.
    attach(GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 vertex;
        out vec2 uv;
        void main() { gl_Position = vec4(vertex.xy / vec2(640, -360) + vec2(-1, 1), 0, 1); uv = vertex.zw; })");
    attach(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        uniform highp sampler2D picture;
        in vec2 uv;
        out vec4 color;
        void main() { color = texture(picture, uv); })");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint uploadBare(const Bitmap& bitmap)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps, and only level 0 is uploaded, so without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return texture;
}

std::vector<float> bareVertices()
{
    std::vector<float> vertices;
    const auto addQuad = [&](Point corner, Point size) {
        // Two triangles of three corners each, sharing the diagonal. A corner takes four floats,
        // x, y, u and v, which the shader reads as one vec4.
        for (const auto& [u, v] : {Point{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}})
            for (const double number : {corner.x + u * size.x, corner.y + v * size.y, u, v})
                vertices.push_back(static_cast<float>(number));
    };
    for (int layer = 0; layer < layerCount; ++layer)
        addQuad({}, {width, height});
    // The sprites follow the layers, so they begin at vertex 24, where the second draw call
    // starts. Their frame is fixed at 1, so the floor draws the same picture each time.
    for (int sprite = 0; sprite < spriteCount; ++sprite)
        addQuad(spritePosition(sprite, 1), {spriteSize, spriteSize});
    return vertices;
}

void frameFloor(benchmark::State& state)
{
    const desktop::GlSurface surface(offscreen);
    useBareProgram();
    const GLuint layer = uploadBare(pattern(width, height));
    const GLuint sprite = uploadBare(pattern(spriteSize, spriteSize));
    const std::vector<float> vertices = bareVertices();
    // With no buffer bound, GL reads straight from the vector's memory at each draw, so the vector
    // must stay alive and unchanged until the loop ends.
    glVertexAttribPointer(0, 4, GL_FLOAT, false, 0, vertices.data());
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // The source colour is added as it is, since it already lies within its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for ([[maybe_unused]] auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, layer);
        glDrawArrays(GL_TRIANGLES, 0, 6 * layerCount);
        glBindTexture(GL_TEXTURE_2D, sprite);
        glDrawArrays(GL_TRIANGLES, 6 * layerCount, 6 * spriteCount);
        // Waits until the drawing is done, so that the measured time holds the work itself and not
        // just the handing over of commands.
        glFinish();
    }
}

void frameSprites(benchmark::State& state)
{
    desktop::GlSurface surface(offscreen);
    desktop::GlRenderer renderer(surface);
    // Declared after the renderer and so destroyed before it, which keeps the stage's pointer to
    // the renderer valid for as long as the stage lives.
    test::TestStage test(width, height);
    test.stage.setRenderer(&renderer);

    const auto layer = scene::Texture::fromBitmap(pattern(width, height));
    const auto sprite = scene::Texture::fromBitmap(pattern(spriteSize, spriteSize));
    for (int i = 0; i < layerCount; ++i)
        test.root().add<scene::Image>(layer);
    // A container of their own gives sprite i the child index i, with no offset for the four
    // layers.
    const auto sprites = test.root().add<scene::DisplayContainer>();
    for (int i = 0; i < spriteCount; ++i)
        sprites->add<scene::Image>(sprite);

    int frame = 0;
    // Moves each sprite 0.7 pixels to the right per frame, until it wraps to the left edge. This
    // work is part of the measured frame, while the floor computes its positions beforehand.
    sprites->signalEnterFrame.add(&test, [&] {
        ++frame;
        for (int i = 0; i < spriteCount; ++i) {
            const Point position = spritePosition(i, frame);
            sprites->getChildAt(i)->setPosition(position.x, position.y);
        }
    });
    for ([[maybe_unused]] auto _ : state) {
        test.frames();
        glFinish();
    }
}

// Software GL works on threads of its own, so only the real time counts. The warm-up compiles its shaders.
BENCHMARK(frameFloor)->Name("Frame/floor")->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);
BENCHMARK(frameSprites)->Name("Frame/sprites")->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.2);

} // namespace
} // namespace fc
