// app/desktop/ShaderProgram.h: compiling and linking a GLSL program (needs a current OpenGL 3.3
// core context).
#pragma once

#include <string_view>

#include "app/desktop/Gl.h"

namespace desktop {

/// The linked program of a vertex and a fragment shader. Throws std::runtime_error with the
/// compiler's or linker's message, naming `what` ("the scene shader"), when it does not build.
GlProgram LinkProgram(std::string_view vertex, std::string_view fragment, std::string_view what);

}  // namespace desktop
