// game/player/Footsteps.h: the player's footstep and landing sounds by ground surface.
#pragma once

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine { template <class T> class TypeBuilder; }

namespace player {

class Footsteps : public engine::Behaviour {
public:
    /// Landing sounds on ground tagged "Water", "Dirt", "Wood", "Metal" and "Stone"; any other
    /// tag lands with the dirt sound.
    const engine::AudioClip* waterLand = nullptr;
    const engine::AudioClip* dirtLand = nullptr;
    const engine::AudioClip* woodLand = nullptr;
    const engine::AudioClip* metalLand = nullptr;
    const engine::AudioClip* stoneLand = nullptr;

    /// The landing sound for a ground tag (the dirt sound for unknown tags); may be null.
    const engine::AudioClip* LandingClip(std::string_view groundTag) const;

    static void Describe(engine::TypeBuilder<Footsteps>& t);
};

}  // namespace player
