// game/effects/Fade.cpp
#include "game/effects/Fade.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

std::map<std::string, std::optional<std::string>> Fade::replacementShaders{};

void Fade::Describe(engine::TypeBuilder<Fade>& t) {
    t.Name("Fade")
        .Unbuilt("Start")
        .Field("materials", &Fade::materials)
        .Field("waitTime", &Fade::waitTime)
        .Field("fadeTime", &Fade::fadeTime)
        .Field("replaceShaders", &Fade::replaceShaders)
        .Op("FadeOut", &Fade::FadeOut).Unbuilt();
}

void Fade::Start() {
    // Start the fade routine.
}

engine::Routine Fade::FadeOut() {
    // Take the materials, wait, switch shaders, lower the alpha every frame, report completion.
    co_return;
}

std::optional<std::string> Fade::GetReplacementFor(const std::string& /*shader*/) {
    // Look the shader up in the cache, else find "Transparent/" + its name and cache the result.
    return std::nullopt;
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetFadeStatics() {
    Fade::replacementShaders = std::map<std::string, std::optional<std::string>>{};
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Fade>();

namespace {
const engine::Registration<effects::Fade> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::ResetFadeStatics), true);
}  // namespace
