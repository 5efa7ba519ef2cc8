// game/progress/DinosaurCount.h: the level controller: hands out the shop's weapons and upgrades,
// sets the level's target and time, shows the start banner, runs the clock and decides the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

class DinosaurCount : public engine::Behaviour {
public:
    /// Comes alive before everything else in the level, so the hand-out precedes the inventory.
    static constexpr int kExecutionOrder = -100;

    /// Interstitial adverts already requested on a win in this level.
    int componentAd = 0;
    /// Interstitial adverts already requested on a time-out in this level.
    int failAd = 0;
    /// Remaining time of a timed level, seconds.
    float DinoCount = 0.0f;
    /// Elapsed time since the level started, seconds, in every mode.
    float Timepositive = 0.0f;
    /// Selected map index (0..4) taken at start.
    int Map = 0;
    /// Selected level number taken at start.
    int Level = 0;
    /// Chosen primary weapon number taken at start.
    int Weapon = 0;
    /// Chosen secondary weapon number taken at start.
    int Weapon2 = 0;
    /// The lost end screen.
    engine::Ref<engine::GameObject> lose;
    /// The won end screen.
    engine::Ref<engine::GameObject> win;
    /// The start banner; its first child's first child carries the banner text.
    engine::Ref<engine::GameObject> begin;
    /// The player's weapon objects, each carrying a weapon component.
    engine::Ref<engine::GameObject> Knife;
    engine::Ref<engine::GameObject> M1911;
    engine::Ref<engine::GameObject> Shotgun;
    engine::Ref<engine::GameObject> MP5;
    engine::Ref<engine::GameObject> AK47;
    /// The M4.
    engine::Ref<engine::GameObject> MP4;
    engine::Ref<engine::GameObject> Sniper;
    engine::Ref<engine::GameObject> Katana;
    engine::Ref<engine::GameObject> Bow;
    engine::Ref<engine::GameObject> Shield;
    engine::Ref<engine::GameObject> FragGrenade;
    engine::Ref<engine::GameObject> Baseball;
    /// Colour of the clock text.
    engine::Color textColor;
    /// Clock position as fractions of the screen width and height.
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    /// Position in use; overwritten with the two values above at start.
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    /// Clock font size as a fraction of the screen height.
    float fontScale = 0.032f;
    /// The screen text on this object that shows the clock.
    engine::Ref<engine::ScreenText> guiTextComponent;
    /// Screen width at the last layout, pixels.
    float oldWidth = 0.0f;

    /// Hands the player the shop's weapons and adds the bought upgrades.
    void Awake() override;
    /// Resets the level's keys, sets target and time and shows the start banner.
    void Start() override;

    static void Describe(engine::TypeBuilder<DinosaurCount>& t);
};

}  // namespace progress
