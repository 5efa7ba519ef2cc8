// game/progress/DinosaurCount.h: the level controller: hands out the shop's weapons and upgrades,
// sets the level's target and time, shows the start banner, runs the clock and decides the level.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/progress/HudText.h"

namespace engine { template <class T> class TypeBuilder; }

namespace progress {

/// The clock is its head-up text (HudText): laid out at start and in every frame.
class DinosaurCount : public HudText {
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

    /// Hands the player the shop's weapons and adds the bought upgrades.
    void Awake() override;
    /// Resets the level's keys, sets target and time and shows the start banner.
    void Start() override;
    /// Counts the time, shows the clock and decides the level (lost on time-out, won on goal).
    void Update() override;

    /// The clock text for a remaining time in seconds: "时间: mm:ss", never negative.
    static std::string ClockText(float secondsLeft);
    /// The start banner text of the mode the store and the selection hold ("" in free mode).
    static std::string BannerText();
    /// The progress counter after a timed win of level `level` from `unlocked`, in non-stop
    /// mode or not (the counter skips 10, 20, 30, 40 and 50).
    static int ProgressAfterWin(int unlocked, int level, bool nonStop);

    static void Describe(engine::TypeBuilder<DinosaurCount>& t);

private:
    /// Sets the clock text, when the screen text exists.
    void SetClock(std::string text);
    /// The time ran out: the lost screen, one interstitial, the log line.
    void TimeOut();
    /// The goal of a timed level was met: progress, one interstitial, the won screen.
    void GoalReached();
};

}  // namespace progress
