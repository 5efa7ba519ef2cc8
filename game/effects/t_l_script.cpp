// game/effects/t_l_script.cpp
#include "game/effects/t_l_script.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "game/effects/TitleText.h"

namespace effects {

// Animates a letter by its own age: it starts invisible, eases in during the first second, rests,
// and eases out between seconds 4 and 5. Each update in those windows moves alpha, tilt and height
// a little from their current values.
void t_l_script::Describe(engine::TypeBuilder<t_l_script>& t) {
    t.Name("t_l_script")
        .State("y", &t_l_script::y).State("t", &t_l_script::t);
}

void t_l_script::Start() {
    y = transform().position().y;
    engine::SetAlphaOf(gameObject(), 0.0f);
}

void t_l_script::Update() {
    t += world().time().deltaTime;
    engine::Transform& self = transform();
    const engine::Vec3 right{1.0f, 0.0f, 0.0f};
    if (t < 1.0f) {
        engine::SetAlphaOf(gameObject(), titles::Approach(titles::AlphaOf(gameObject()), 1.0f, 10.0f));
        // Takes off a tenth of the remaining x angle per frame, so a plain tilt of 40 degrees
        // becomes 36, then 32.4.
        self.Rotate(right, (0.0f - self.eulerAngles().x) / 10.0f, engine::Space::World);
        // The sine runs one full cycle over the second, rising then sinking, so the steps roughly
        // cancel out.
        self.Translate({0.0f, std::sin(t * 3.14f * 2.0f) / 200.0f, 0.0f}, engine::Space::World);
    }
    if (t > 4.0f && t < 5.0f) {
        self.Rotate(right, (40.0f - self.eulerAngles().x) / 10.0f, engine::Space::World);
        self.Translate({0.0f, std::sin(t * 3.14f * 2.0f) / 100.0f, 0.0f}, engine::Space::World);
        engine::SetAlphaOf(gameObject(), titles::Approach(titles::AlphaOf(gameObject()), 0.0f, 10.0f));
    }
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::t_l_script>();

namespace {
const engine::Registration<effects::t_l_script> registration;
}  // namespace
