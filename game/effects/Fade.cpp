// game/effects/Fade.cpp
#include "game/effects/Fade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/MaterialShaders.h"

namespace effects {

std::map<std::string, std::optional<std::string>> Fade::replacementShaders{};

void Fade::Describe(engine::TypeBuilder<Fade>& t) {
    t.Name("Fade")
        .Field("materials", &Fade::materials)
        .Field("waitTime", &Fade::waitTime)
        .Field("fadeTime", &Fade::fadeTime)
        .Field("replaceShaders", &Fade::replaceShaders)
        .Op("FadeOut", &Fade::FadeOut);
}

void Fade::Start() { StartRoutine("FadeOut", FadeOut()); }

engine::Routine Fade::FadeOut() {
    // Without materials of its own the fade takes the renderer's, and writes them back to it as
    // they change (a renderer holds its materials by value).
    engine::Ref<engine::Renderer> renderer = gameObject().GetComponent<engine::Renderer>();
    const bool fromRenderer = materials.empty() && renderer.get() != nullptr;
    if (fromRenderer) materials = renderer->materials;
    auto writeBack = [&] {
        if (!fromRenderer) return;
        if (engine::Renderer* r = renderer.get(); r != nullptr && r->materials.size() == materials.size()) {
            r->materials = materials;
        }
    };

    if (waitTime > 0.0f) co_await engine::WaitSeconds(waitTime);
    if (replaceShaders) {
        for (engine::Material& material : materials) {
            if (const std::optional<std::string> replacement = GetReplacementFor(material.shader)) {
                material.shader = *replacement;
            }
        }
        writeBack();
    }
    // The colour each material fades: the first candidate it has, or none (left as it is).
    std::vector<std::optional<std::string>> colorProperty;
    for (const engine::Material& material : materials) {
        std::optional<std::string> found;
        for (std::string_view name : colorPropertyNameCandidates) {
            if (material.HasProperty(std::string(name))) {
                found = std::string(name);
                break;
            }
        }
        colorProperty.push_back(found);
    }

    float t = 0.0f;
    while (true) {
        if (t >= fadeTime) {
            SendMessage("FadeCompleted");
            co_return;
        }
        for (std::size_t i = 0; i < materials.size() && i < colorProperty.size(); ++i) {
            if (!colorProperty[i]) continue;
            engine::Color color = materials[i].GetColor(*colorProperty[i]);
            color.a = 1.0f - t / fadeTime;
            materials[i].SetColor(*colorProperty[i], color);
        }
        writeBack();
        co_await engine::NextFrame();
        t += world().time().deltaTime;
    }
}

std::optional<std::string> Fade::GetReplacementFor(const std::string& shader) {
    if (const auto cached = replacementShaders.find(shader); cached != replacementShaders.end()) return cached->second;
    // A mobile shader's see-through variant is the plain one's.
    std::string_view name = shader;
    if (name.starts_with("Mobile/")) name.remove_prefix(7);
    std::optional<std::string> replacement;
    if (!name.starts_with("Transparent/")) {
        const std::string candidate = "Transparent/" + std::string(name);
        if (engine::HasMaterialShader(candidate)) replacement = candidate;
    }
    replacementShaders[shader] = replacement;
    return replacement;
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
