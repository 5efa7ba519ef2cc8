// game/level/ProgressBarScript.h: the danger and hunt bar of a level: enemy fire on the child and
// the player's hits on the hunted character fill it; a full bar kills the child or removes the
// hunted character.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Ui.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace level {

class ProgressBarScript : public engine::Behaviour {
public:
    /// The most recently enabled bar of the level (null when none); others reach the bar here.
    static engine::Ref<ProgressBarScript> Instance;

    /// The fill image on this object; its fill amount (0..1) is the bar's value.
    engine::Ref<engine::Image> slider;
    /// The full-bar fill value; set to 1 when the bar is enabled.
    float maxWidth = 1.0f;
    /// The character of the hunt objective; empty in rescue levels.
    engine::Ref<engine::GameObject> zidozid;
    /// The level-lost screen.
    engine::Ref<engine::GameObject> lose;

    /// Becomes the level's bar, empty, and starts the hunted character's hide-and-show.
    void OnEnable() override;
    /// Stops being the level's bar.
    void OnDestroy() override;

    /// Sets the fill to maxWidth x value, capped at maxWidth (value: fraction of a full bar).
    void UpdateDisplay(float value);
    /// Adds to the hunt bar (fraction of a full bar); a full bar removes the hunted character.
    void AddValue(float amount);
    /// Adds to the child's danger bar (fraction of a full bar); a full bar kills the child.
    void AddValuekid(float amount);
    /// Empties the bar.
    void ResetBar();
    /// The child dies: hit points 0, "die" played, the lost screen 1.5 s later.
    engine::Routine deadkid();
    /// Hides and shows the hunted character again on a random 10..19 s timer.
    engine::Routine slenderappear();

    /// The bar's value: the fill as a fraction of a full bar (0 without a fill image).
    float Value() const;

    static void Describe(engine::TypeBuilder<ProgressBarScript>& t);

private:
    // Adds to the fill; true when the bar is full afterwards.
    bool Add(float amount);
};

}  // namespace level
