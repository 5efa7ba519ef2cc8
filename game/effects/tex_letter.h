// game/effects/tex_letter.h: a floating letter with a random texture that bobs up and down.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class tex_letter : public engine::Behaviour {
public:
    /// The 26 letter textures (texture names).
    std::array<std::string, 26> tex{};

    /// Starts the letter.
    void Start() override;
    /// Bobs the letter up and down about its start height.
    void Update() override;

    static void Describe(engine::TypeBuilder<tex_letter>& t);

private:
    int name = 0;            // The letter drawn at start, 0..25.
    engine::Vec3 pos{0.0f};  // Start position.
    float rand = 0.0f;       // Bobbing speed, 0.5..2.
    float t = 0.0f;          // Time since start, seconds.
};

}  // namespace effects
