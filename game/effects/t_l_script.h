// game/effects/t_l_script.h: one typed letter: fades and swings in, floats, then swings and fades
// out after 4 s.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class t_l_script : public engine::Behaviour {
public:
    /// Starts the letter hidden.
    void Start() override;
    /// Fades and swings the letter in during its first second, out between 4 and 5 s.
    void Update() override;

    static void Describe(engine::TypeBuilder<t_l_script>& t);

private:
    float y = 0.0f;  // The letter's starting height.
    float t = 0.0f;  // The letter's age, seconds.
};

}  // namespace effects
