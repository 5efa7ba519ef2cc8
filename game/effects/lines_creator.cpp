// game/effects/lines_creator.cpp
#include "game/effects/lines_creator.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace effects {

// Waits out delay, then spawns a set of line copies once and plays a text growth and a flare flash
// against the clock t, which starts with the burst. Start must run first, since it finds the text
// and shrinks it to nothing. The growth and flash steps are per frame, while their starting times
// are in seconds.
void lines_creator::Describe(engine::TypeBuilder<lines_creator>& t) {
    t.Name("lines_creator")
        .Field("lines", &lines_creator::lines)
        .Field("unfocused_lines", &lines_creator::unfocused_lines)
        .Field("unfocused_lines_2", &lines_creator::unfocused_lines_2)
        .Field("transparent", &lines_creator::transparent)
        .Field("lf", &lines_creator::lf)
        .State("text", &lines_creator::text)
        .State("t", &lines_creator::t)
        .Field("delay", &lines_creator::delay)
        .State("created", &lines_creator::created)
        .Op("Create", &lines_creator::Create);
}

void lines_creator::Start() {
    text = transform().Find("text");
    // Zero width and height hide the text; z stays 1, and the growth in Update adds nothing to it.
    if (engine::Transform* shown = text.get()) shown->SetLocalScale({0.0f, 0.0f, 1.0f});
}

void lines_creator::Update() {
    const float dt = world().time().deltaTime;
    delay -= dt;
    if (delay >= 0.0f) return;
    // Update comes here every frame after the delay, so the flag keeps Create to a single burst.
    if (!created) {
        Create();
        created = true;
    }
    t += dt;
    if (engine::Transform* shown = text.get()) {
        engine::Vec3 scale = shown->localScale();
        if (scale.x < 1.0f && t > 1.0f) {
            // Aiming at 1.01 instead of 1 lets x pass 1 and end the growth, after about 44 frames
            // from 0. Height leads width: the first step gives x 0.101 and y 0.2525.
            scale += engine::Vec3((1.01f - scale.x) / 10.0f, (1.01f - scale.y) * 0.25f, 0.0f);
            shown->SetLocalScale(scale);
        }
    }
    if (engine::LensFlare* flare = lf.get()) {
        // Inside this window the flare gains 0.1 and loses 0.02 in the same frame, a net rise of
        // 0.08; afterwards it just fades.
        if (t > 0.95f && t < 1.2f) flare->brightness += 0.1f;
        if (flare->brightness > 0.0f) flare->brightness -= 0.02f;
    }
}

void lines_creator::Create() {
    engine::Transform& self = transform();
    auto spawn = [&](const engine::Ref<engine::GameObject>& original, const char* name) {
        if (const engine::GameObject* source = original.get()) {
            // The name matters: scene3_movement::Update picks its starting time by it, and a copy
            // under another name would not move.
            world().Instantiate(*source, self.position(), self.rotation(), &self).SetName(name);
        }
    };
    for (int set = 0; set < 5; ++set) {
        spawn(lines, "lines");
        spawn(unfocused_lines, "unfocused_lines");
        spawn(unfocused_lines_2, "unfocused_lines_2");
    }
    spawn(transparent, "transparent");
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::lines_creator>();

namespace {
const engine::Registration<effects::lines_creator> registration;
}  // namespace
