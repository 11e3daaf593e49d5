/*
 * Builds the GL program for a draw state. The fragment source joins a common head, a shade() body
 * chosen by the shading and, if the state has a filter, the filter's text with its constants. The
 * constructor compiles, links and looks up the uniforms, and serves() compares what the source was
 * made from, so that a program can be used again.
 */
#include "platform/desktop/GlProgram.h"

#include <epoxy/gl.h>
#include <fmt/format.h>
#include <stdexcept>

namespace fc::desktop {
namespace {

using scene::Shading;

// The depth serves only to make GL clip what is closer to the eye than a fiftieth of the way to the picture.
constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
uniform vec4 toClip;
out vec2 uv;
out vec4 tint;
void main() {
    const float near = 0.02;
    gl_Position = vec4(position.xy * toClip.xy + position.z * toClip.zw, position.z - 2.0 * near, position.z);
    uv = texCoords;
    tint = color;
})";

// Software GL emulates lower precisions, which makes them slower.
constexpr const char* fragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
uniform vec3 parameters;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

const char* shadeBody(Shading shading)
{
    switch (shading) {
    case Shading::plain: return "return tint;";
    case Shading::textured: return "return texture(page, uv) * tint;";
    // An alpha of 0.5 marks the outline, and parameters.x sets how steep the edge is: at 8, an
    // alpha of 0.5 gives half cover and 0.5625 gives 0.5 + 0.5, full cover.
    case Shading::distanceField:
        return "return tint * clamp((texture(page, uv).a - 0.5) * parameters.x + 0.5, 0.0, 1.0);";
    // Nine taps, parameters.xy apart, weigh 1 2 3 4 5 4 3 2 1, which add up to 25. parameters.z
    // then scales the mean, and the result stops at 1.
    case Shading::blur:
        return R"(
            float sum = 0.0;
            for (int tap = -4; tap <= 4; ++tap)
                sum += texture(page, uv + parameters.xy * float(tap)).a * float(5 - abs(tap));
            return tint * min(sum / 25.0 * parameters.z, 1.0);)";
    // The zero returned below clears the target only because the renderer turns blending off for
    // this shading.
    case Shading::erase: break;
    }
    return "return vec4(0.0);";
}

std::string fragmentSource(const scene::DrawState& state)
{
    std::string source = fmt::format("{}vec4 shade() {{ {} }}\n", fragmentHead, shadeBody(state.shading));
    if (!state.recolor)
        return source + "void main() { result = shade(); }";
    // Constants are counted in floats and packed by fours, so 20 make 5 vectors. The floor of 1 is
    // there because GLSL allows no empty array.
    return source + fmt::format("uniform vec4 constants[{}];\n{}\nvoid main() {{ result = recolor(shade()); }}",
                                std::max(state.constantCount / 4, 1), state.recolor);
}

void attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached. Its status can still be read below,
    // and it goes when the program does.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // A constructor that throws runs no destructor, so the program has to be freed here.
        glDeleteProgram(program);
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
    }
}

} // namespace

GlProgram::GlProgram(const scene::DrawState& state)
    : shading(state.shading), recolor(state.recolor), constantCount(state.constantCount), id(glCreateProgram())
{
    attach(id, GL_VERTEX_SHADER, vertexSource);
    attach(id, GL_FRAGMENT_SHADER, fragmentSource(state).c_str());
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(id);
        throw std::runtime_error("A shader does not link");
    }
    // A uniform that the shaders do not use has the location -1, and GL ignores values set there.
    toClip = glGetUniformLocation(id, "toClip");
    parameters = glGetUniformLocation(id, "parameters");
    constants = glGetUniformLocation(id, "constants");
}

bool GlProgram::serves(const scene::DrawState& state) const
{
    // The filter is compared by address, not by its text, so equal text stored elsewhere gets a
    // program of its own.
    return shading == state.shading && recolor == state.recolor && constantCount == state.constantCount;
}

} // namespace fc::desktop
