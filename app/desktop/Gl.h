// app/desktop/Gl.h: OpenGL 3.3 core for the window. The functions come from the system's libGL
// with the Khronos core header's prototypes (GL_GLEXT_PROTOTYPES is set for this library by its
// CMakeLists), so no loader is needed on Linux. The names below own one GL object each.
#pragma once

#include <GL/glcorearb.h>

#include <utility>

namespace desktop {

/// Owns one GL object name; `Delete` frees it. Move-only; 0 means none.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint name) : name_(name) {}
    ~GlName() {
        if (name_ != 0) Delete(name_);
    }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            if (name_ != 0) Delete(name_);
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    /// The GL name (0 for none).
    GLuint get() const { return name_; }

private:
    GLuint name_ = 0;
};

// The deleters of the owned names below.
inline void DeleteBuffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void DeleteVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void DeleteTexture(GLuint name) { glDeleteTextures(1, &name); }
inline void DeleteProgram(GLuint name) { glDeleteProgram(name); }
inline void DeleteFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void DeleteRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }

using GlBuffer = GlName<DeleteBuffer>;            ///< a vertex buffer
using GlVertexArray = GlName<DeleteVertexArray>;  ///< a vertex array object
using GlTexture = GlName<DeleteTexture>;          ///< a texture
using GlProgram = GlName<DeleteProgram>;          ///< a linked shader program
using GlFramebuffer = GlName<DeleteFramebuffer>;  ///< an off-screen framebuffer
using GlRenderbuffer = GlName<DeleteRenderbuffer>;  ///< a renderbuffer (depth of an off-screen frame)

/// A new buffer name.
inline GlBuffer MakeBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return GlBuffer(name);
}
/// A new vertex array name.
inline GlVertexArray MakeVertexArray() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return GlVertexArray(name);
}
/// A new texture name.
inline GlTexture MakeTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return GlTexture(name);
}

/// A new framebuffer name.
inline GlFramebuffer MakeFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlFramebuffer(name);
}
/// A new renderbuffer name.
inline GlRenderbuffer MakeRenderbuffer() {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    return GlRenderbuffer(name);
}

}  // namespace desktop
