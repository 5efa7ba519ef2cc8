// engine/render/ScreenEffect.h: one screen effect of a camera: a full-screen pass that the front
// end runs over the drawn 3D scene, through the named shader, with the effect's properties as the
// shader's inputs. A camera runs its enabled effects in list order, each over the picture the one
// before it left; the UI is drawn after all of them. BuiltInEffects.h lists the shaders the
// desktop front end has and what each property does.
#pragma once

#include <string>

#include "engine/render/ShaderProperties.h"

namespace engine {

/// A screen effect: the shader's name, a switch and the properties game code writes.
struct ScreenEffect : ShaderProperties {
    std::string shader;   ///< the effect shader's name ("Vignette"); never empty in a scene file
    bool enabled = true;  ///< a disabled effect keeps its properties but its pass is skipped

    friend bool operator==(const ScreenEffect&, const ScreenEffect&) = default;
};

}  // namespace engine
