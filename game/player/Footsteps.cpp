// game/player/Footsteps.cpp
#include "game/player/Footsteps.h"

#include "engine/core/TypeBuilder.h"

namespace player {

// Chooses a landing sound from the tag of the ground and registers the five clip pointers by name.
void Footsteps::Describe(engine::TypeBuilder<Footsteps>& t) {
    t.Name("Footsteps")
        .Field("waterLand", &Footsteps::waterLand)
        .Field("dirtLand", &Footsteps::dirtLand)
        .Field("woodLand", &Footsteps::woodLand)
        .Field("metalLand", &Footsteps::metalLand)
        .Field("stoneLand", &Footsteps::stoneLand);
}

const engine::AudioClip* Footsteps::LandingClip(std::string_view groundTag) const {
    // Tags must match exactly, case included: "Wood" gives woodLand, while "wood" falls through to
    // dirtLand. A matched clip that is null is returned as null.
    if (groundTag == "Water") return waterLand;
    if (groundTag == "Wood") return woodLand;
    if (groundTag == "Metal") return metalLand;
    if (groundTag == "Stone") return stoneLand;
    return dirtLand;  // "Dirt" and every other surface
}

}  // namespace player

template const engine::TypeInfo& engine::TypeOf<player::Footsteps>();
namespace { const engine::Registration<player::Footsteps> registration; }
