/*
 * Builds a GLSL program in two stages: each source becomes a shader object, then both are
 * attached, linked and detached. Shaders and program sit in owning wrappers from creation, so a
 * throw at either stage drops what was made before it.
 */
#include "app/desktop/ShaderProgram.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace desktop {
namespace {

void DeleteShader(GLuint name) { glDeleteShader(name); }
using GlShader = GlName<DeleteShader>;

GlShader Compile(GLenum kind, std::string_view source, std::string_view what) {
    GlShader shader(glCreateShader(kind));
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length goes along because a string_view need not end in a zero byte.
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // A longer message is cut to 2047 characters, as GL counts the terminator within the size
        // given.
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error(fmt::format("{} did not compile: {}", what, log.data()));
    }
    return shader;
}

}  // namespace

GlProgram LinkProgram(std::string_view vertex, std::string_view fragment, std::string_view what) {
    const GlShader vs = Compile(GL_VERTEX_SHADER, vertex, what);
    const GlShader fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    GlProgram program(glCreateProgram());
    glAttachShader(program.get(), vs.get());
    glAttachShader(program.get(), fs.get());
    glLinkProgram(program.get());
    // A shader still attached would outlive its glDeleteShader until the program itself is
    // deleted.
    glDetachShader(program.get(), vs.get());
    glDetachShader(program.get(), fs.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error(fmt::format("{} did not link: {}", what, log.data()));
    }
    return program;
}

}  // namespace desktop
