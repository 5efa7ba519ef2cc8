// game/effects/Fade.h: fades a rendered object out over fadeTime seconds, then sends it
// "FadeCompleted".
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class Fade : public engine::Behaviour {
public:
    /// Transparent replacement of each shader looked up (by name); an empty entry: none.
    static std::map<std::string, std::optional<std::string>> replacementShaders;

    /// The materials to fade; taken from the renderer when empty.
    std::vector<engine::Material> materials;
    /// Delay before the fade starts, seconds.
    float waitTime = 0.0f;
    /// Fade duration, seconds.
    float fadeTime = 4.0f;
    /// Switch each material to a transparent variant of its shader first.
    bool replaceShaders = true;

    /// Starts the fade.
    void Start() override;

    /// The fade: waits waitTime, lowers each material's alpha to 0 over fadeTime, then sends
    /// "FadeCompleted".
    engine::Routine FadeOut();
    /// The transparent variant of a shader (by name), or none; cached for the whole run.
    static std::optional<std::string> GetReplacementFor(const std::string& shader);

    /// The colour property names tried on each material, in this order.
    static constexpr std::array<std::string_view, 2> colorPropertyNameCandidates = {"_Color",
                                                                                    "_TintColor"};

    static void Describe(engine::TypeBuilder<Fade>& t);
};

}  // namespace effects
