// app/desktop/EffectPasses.h: the main camera's screen effects in the window. When the camera has
// enabled effects with a built-in shader, the scene is drawn into an off-screen colour buffer
// instead of the window, and each effect then runs, in the camera's order, as a full-screen pass
// over the picture the one before it left, the last one into the window; the UI is drawn after.
// Each pass gets its effect's float and colour properties as uniforms of the same names (unset
// ones at the effect's defaults, engine/render/BuiltInEffects.h). An effect whose shader is not
// built in is one warning in the log, the first time the name comes up, and is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/Gl.h"
#include "engine/math/Types.h"
#include "engine/render/BuiltInEffects.h"
#include "engine/render/ScreenEffect.h"

namespace desktop {

/// The effect programs and the off-screen buffers. Needs a current OpenGL 3.3 core context for its
/// whole life.
class EffectPasses {
public:
    /// Compiles every built-in effect's shader; throws std::runtime_error naming the effect when
    /// one does not build.
    EffectPasses();

    /// Picks this frame's passes from a camera's effects. With at least one, binds the off-screen
    /// buffer of this size (pixels), cleared to the background, for the scene to be drawn into,
    /// and returns true; otherwise the window stays bound and it returns false. The effects must
    /// stay as they are until Finish.
    bool Begin(const std::vector<engine::ScreenEffect>& effects, int width, int height, engine::Color background);
    /// Runs the passes Begin picked, the last into the window, and leaves the window bound. The
    /// frame count varies the grain from frame to frame.
    void Finish(std::uint64_t frame);

private:
    struct Program {
        const engine::BuiltInEffect* effect = nullptr;
        GlProgram program;
        GLint source = -1, texel = -1, frame = -1;
        std::vector<GLint> properties;  // parallel to effect->properties
    };
    struct Target {
        GlFramebuffer framebuffer;
        GlTexture color;
    };
    struct Pass {
        const Program* program;
        const engine::ScreenEffect* effect;
    };
    bool Resize(int width, int height);
    void SetUniforms(const Pass& pass, std::uint64_t frame) const;

    std::map<std::string, Program, std::less<>> programs_;
    std::array<Target, 2> targets_;
    GlRenderbuffer depth_;
    GlVertexArray emptyVao_;  // the pass triangle needs no vertex data, but core GL needs a VAO
    int width_ = 0;
    int height_ = 0;
    bool broken_ = false;                 // the off-screen buffers could not be made: no passes
    std::vector<Pass> passes_;            // this frame's, between Begin and Finish
    std::set<std::string, std::less<>> unknown_;  // shader names already reported missing
};

}  // namespace desktop
