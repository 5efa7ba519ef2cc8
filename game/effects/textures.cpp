// game/effects/textures.cpp
#include "game/effects/textures.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"

namespace effects {

// Draws one of three texture names whenever the object is enabled and puts it on the renderer's
// first material, so switching the object off and on can change its look.
void textures::Describe(engine::TypeBuilder<textures>& t) {
    t.Name("textures")
        .Field("texture1", &textures::texture1)
        .Field("texture2", &textures::texture2)
        .Field("texture3", &textures::texture3);
}

void textures::OnEnable() {
    // The upper bound is excluded: the draw gives 1, 2 or 3, and 3 falls through to the last
    // texture.
    const int pick = world().random().Range(1, 4);
    const std::string& chosen = pick == 1 ? texture1 : pick == 2 ? texture2 : texture3;
    // The list is checked before front(), which is undefined on an empty vector.
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>(); renderer != nullptr && !renderer->materials.empty()) {
        renderer->materials.front().mainTexture = chosen;
    }
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::textures>();

namespace {
const engine::Registration<effects::textures> registration;
}  // namespace
