// game/effects/lines_creator.h: a burst of text lines with a lens flare, delay seconds after the
// scene starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Render.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class lines_creator : public engine::Behaviour {
public:
    /// Template of the sharp lines.
    engine::Ref<engine::GameObject> lines;
    /// Template of the first blurred lines.
    engine::Ref<engine::GameObject> unfocused_lines;
    /// Template of the second blurred lines.
    engine::Ref<engine::GameObject> unfocused_lines_2;
    /// Template of the transparent backdrop.
    engine::Ref<engine::GameObject> transparent;
    /// The burst's lens flare.
    engine::Ref<engine::LensFlare> lf;
    /// Its child "text", taken at start.
    engine::Ref<engine::Transform> text;
    /// Seconds before the burst (0 for "p_1", 6 for "p_2").
    float delay = 0.0f;

    /// Starts the text hidden.
    void Start() override;
    /// Counts the delay down, then bursts the lines once, grows the text and flashes the flare.
    void Update() override;

    /// Spawns five sets of line copies and one transparent backdrop as children.
    void Create();

    static void Describe(engine::TypeBuilder<lines_creator>& t);

private:
    float t = 0.0f;        // Time since the burst, seconds.
    bool created = false;  // The lines were spawned.
};

}  // namespace effects
