// game/effects/tex_letter.cpp
#include "game/effects/tex_letter.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"

namespace effects {

// Gives a letter a random height, texture, bobbing speed and particle delay at start, then moves
// it on a sine wave. Start must run first, because Update works from the position and speed it
// stores.
void tex_letter::Describe(engine::TypeBuilder<tex_letter>& t) {
    t.Name("tex_letter")
        .Field("tex", &tex_letter::tex)
        .State("name", &tex_letter::name)
        .State("pos", &tex_letter::pos)
        .State("rand", &tex_letter::rand)
        .State("t", &tex_letter::t);
}

void tex_letter::Start() {
    engine::Random& random = world().random();
    if (auto* sparks = gameObject().GetComponent<engine::ParticleSystem>()) sparks->startDelay = random.Range(0.0f, 2.0f);
    engine::Vec3 at = transform().position();
    at.y += random.Range(-1.5f, 1.5f);
    transform().SetPosition(at);
    // The upper bound is excluded, so the result is 0 to 25 and always a valid index into the 26
    // textures.
    name = random.Range(0, 26);
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>(); renderer != nullptr && !renderer->materials.empty()) {
        renderer->materials.front().mainTexture = tex[static_cast<std::size_t>(name)];
    }
    // Stored after the random shift, so the bobbing centres on the shifted height.
    pos = at;
    rand = random.Range(0.5f, 2.0f);
}

void tex_letter::Update() {
    t += world().time().deltaTime;
    engine::Vec3 at = transform().position();
    // Computed from the stored height, so errors don't build up. Speed 0.5 gives a cycle of about
    // 12.6 s, speed 2 about 3.1 s.
    at.y = pos.y + 3.0f * std::sin(t * rand);
    transform().SetPosition(at);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::tex_letter>();

namespace {
const engine::Registration<effects::tex_letter> registration;
}  // namespace
