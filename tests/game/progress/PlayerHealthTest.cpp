// The player's health: damage in survival only and at half its points, the health texts and
// their colours, pain sounds, blocking with a raised weapon, regeneration, healing, and death
// into the lost screen.
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "game/weapons/WeaponBehavior.h"

namespace progress::test {
namespace {

using player::HealthColor;

// Puts the player of PlayerFixture through hits, blocks, regeneration, healing and death. A test
// has to call Build() or BuildSurvival() first, since the player component does not exist before
// that, and only survival lets hits through. Hit() sends damage and runs a frame; the test then
// compares the health with the text, its colour, the life bar, the sounds and the lost screen.
// PlayerBlockTest adds a raised weapon and an attacker in front of the player.
class PlayerHealthTest : public PlayerFixture {
protected:
    /// A hit between frames, then one frame so that its sound is noted by the mixer.
    void Hit(float damage, engine::GameObject* attacker = nullptr, bool melee = false) {
        fps->ApplyDamage(damage, attacker, melee);
        // The frame also moves the player's timers, so two hits in a row are 1/60 second apart.
        Frames(1);
    }
    std::string Shown() const { return engine::TextOf(healthText->gameObject()); }
    engine::Color ShownColor() const { return healthText->gameObject().GetComponent<engine::Text>()->color; }
};

TEST_F(PlayerHealthTest, SurvivalHitsOf30And100Leave85Then35) {
    BuildSurvival();
    Hit(30);
    EXPECT_FLOAT_EQ(fps->hitPoints, 85.0f) << "the player loses half of the damage sent";
    EXPECT_EQ(Shown(), "85");
    EXPECT_EQ(ShownColor(), kOwnColor);
    EXPECT_EQ(Sounds().back(), "painLittle");
    // The bar is filled in proportion to 100 points, so 85 gives 0.85.
    EXPECT_FLOAT_EQ(lifeFill->fillAmount, 0.85f);

    Seconds(1.0f);  // past the pain sound's pause
    // Half of 100 is lost: 85 - 50 = 35. That is yellow, but not yet the low life that begins at
    // 25.
    Hit(100);
    EXPECT_FLOAT_EQ(fps->hitPoints, 35.0f);
    EXPECT_EQ(Shown(), "35");
    EXPECT_EQ(ShownColor(), engine::kYellow);
    EXPECT_EQ(Sounds().back(), "painBig");
    EXPECT_EQ(Count("painBig"), 1);
    EXPECT_FALSE(fps->lowlife);
}

TEST_F(PlayerHealthTest, TextColourPainAndLowHealthFollowTheHealthLeft) {
    struct Case {
        float before, damage;
        const char* text;
        HealthColor color;
        const char* pain;
        bool lowlife;
    };
    // The limits apply to the health after the hit, and half of the damage is lost: 50 - 10 = 40
    // is already yellow, 30 - 5 = 25 is red. Colour follows the exact value, not the rounded text:
    // 25.5 shows as 26 and is yellow. A hit of 0 still plays a sound.
    const Case cases[] = {
        {100.0f, 20.0f, "90", HealthColor::Own, "painLittle", false},
        {50.0f, 20.0f, "40", HealthColor::Yellow, "painLittle", false},   // 40 is not above 40
        {40.0f, 2.0f, "39", HealthColor::Yellow, "painBig", false},       // below 40: the big pain
        {100.0f, 32.0f, "84", HealthColor::Own, "painBig", false},        // more than 30 points sent
        {30.0f, 10.0f, "25", HealthColor::Red, "painBig", true},          // 25 or less: red, low life
        {25.5f, 0.0f, "26", HealthColor::Yellow, "painBig", false},       // rounded half to even
        {25.5f, 2.0f, "24", HealthColor::Red, "painBig", true},           // 24.5 rounds to 24
    };
    BuildSurvival();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " hit by " + std::to_string(c.damage));
        fps->hitPoints = c.before;
        // Low life and the pain timer carry over from the case before; a timer still running would
        // swallow this hit's sound.
        fps->lowlife = false;
        fps->gotHitTimer = 0.0f;
        const std::size_t before = Sounds().size();
        Hit(c.damage);
        EXPECT_EQ(Shown(), c.text);
        // Checks which colour rule was chosen; the first test compares the colour actually drawn.
        EXPECT_EQ(healthText->colorMode, c.color);
        ASSERT_EQ(Sounds().size(), before + 1);
        EXPECT_EQ(Sounds().back(), c.pain);
        EXPECT_EQ(fps->lowlife, c.lowlife);
    }
}

TEST_F(PlayerHealthTest, PainSoundsWaitForTheirTimerAndDrownWhileHoldingBreath) {
    BuildSurvival();
    Hit(10);
    Hit(10);  // the next frame: the pain timer still runs
    EXPECT_EQ(Count("painLittle"), 1);
    EXPECT_FLOAT_EQ(fps->hitPoints, 90.0f) << "the health still goes down";
    // Long enough for the pain timer to run out, so the next hit may sound again.
    Seconds(0.8f);
    // Held breath overrides the choice by damage and health: at 85 points a hit of 10 would
    // otherwise be painLittle.
    walker->holdingBreath = true;
    Hit(10);
    EXPECT_EQ(Sounds().back(), "painDrown");
}

TEST_F(PlayerHealthTest, OutsideSurvivalThePlayerCannotBeHurt) {
    Build();  // story level: "SurvivalMode" 0
    EXPECT_TRUE(fps->invulnerable);
    EXPECT_FALSE(fps->lifeplayerbar->activeSelf());
    Hit(30);
    Hit(500);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f);
    EXPECT_EQ(Shown(), "100");
    EXPECT_FALSE(fps->lose->activeSelf());
    // Longer than the two seconds between death and the lost screen, so a death that was merely
    // delayed would show up here.
    Seconds(3.0f);
    EXPECT_FALSE(fps->lose->activeSelf());
    EXPECT_EQ(FadeCopies(), 0u);
}

class PlayerBlockTest : public PlayerHealthTest {
protected:
    void SetUp() override {
        // The player has to be built first, because fps is null until then and the weapon is
        // assigned to it below.
        BuildSurvival();
        engine::GameObject& gun = world.CreateObject("Shield");
        gun.SetActive(false);  // held, not simulated: only its block settings matter here
        weapon = &gun.AddComponent<weapons::WeaponBehavior>();
        weapon->zoomIsBlock = true;
        weapon->blockDefenseAmt = 0.75f;
        weapon->blockCoverage = 0.45f;
        weapon->fireRate = 0.5f;
        // A shot long in the past, so the weapon counts as ready to block.
        weapon->shootStartTime = -10.0f;
        fps->WeaponBehaviorComponent = weapon;
        fps->zoomed = true;
        attacker.transform().SetPosition({0.0f, 0.0f, 2.0f});  // straight ahead of the player
    }

public:  // open to the case table's lambdas
    // These members are public because a test derived from this class may not reach protected
    // members through a plain PlayerBlockTest reference, which is what the lambdas receive.
    weapons::WeaponBehavior* weapon = nullptr;
    engine::GameObject& attacker = world.CreateObject("Zombie");
};

TEST_F(PlayerBlockTest, ABlockedMeleeHitOf40Removes5Health) {
    Hit(40, &attacker, true);
    // Half of 40 is 20, and the defence of 0.75 lets a quarter of it through: 100 - 5 = 95.
    EXPECT_FLOAT_EQ(fps->hitPoints, 95.0f);
    EXPECT_TRUE(fps->blockState);
    EXPECT_EQ(Count("blockSound"), 1);
    EXPECT_EQ(Count("painLittle") + Count("painBig"), 0) << "a blocked hit has no pain sound";
}

TEST_F(PlayerBlockTest, NoBlockWithoutEveryCondition) {
    struct Case {
        const char* label;
        void (*arrange)(PlayerBlockTest&);
        bool withAttacker;
        bool melee;
    };
    // Each case breaks one condition of a setup that would otherwise block. The attacker beside
    // stands at (2, 0, 0.5), about 76 degrees off the view. The shot lies 0.1 seconds back, within
    // the fire rate of 0.5, and its time is taken when the case runs because the world's clock
    // moves on between cases.
    const Case cases[] = {
        {"no attacker", [](PlayerBlockTest&) {}, false, true},
        {"attacker behind", [](PlayerBlockTest& t) { t.attacker.transform().SetPosition({0, 0, -2}); }, true, true},
        {"attacker beside", [](PlayerBlockTest& t) { t.attacker.transform().SetPosition({2, 0, 0.5f}); }, true, true},
        {"sights down", [](PlayerBlockTest& t) { t.fps->zoomed = false; }, true, true},
        {"not a blocking weapon", [](PlayerBlockTest& t) { t.weapon->zoomIsBlock = false; }, true, true},
        {"no defence", [](PlayerBlockTest& t) { t.weapon->blockDefenseAmt = 0.0f; }, true, true},
        {"a shot against a melee-only block", [](PlayerBlockTest& t) { t.weapon->onlyBlockMelee = true; }, true, false},
        {"just fired", [](PlayerBlockTest& t) { t.weapon->shootStartTime = t.world.time().time() - 0.1f; }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Everything a case can change is put back first, so that no case fails to block because
        // of the one before it.
        fps->hitPoints = 100.0f;
        attacker.transform().SetPosition({0.0f, 0.0f, 2.0f});
        fps->zoomed = true;
        weapon->zoomIsBlock = true;
        weapon->blockDefenseAmt = 0.75f;
        weapon->onlyBlockMelee = false;
        weapon->shootStartTime = -10.0f;
        c.arrange(*this);
        Hit(40, c.withAttacker ? &attacker : nullptr, c.melee);
        // Without a block the usual half is lost: 100 - 20 = 80.
        EXPECT_FLOAT_EQ(fps->hitPoints, 80.0f);
        EXPECT_FALSE(fps->blockState);
    }
    EXPECT_EQ(Count("blockSound"), 0);
}

TEST_F(PlayerHealthTest, RegenerationStartsAfterTheDelayAndStopsAtItsLimit) {
    BuildSurvival();
    fps->regenerateHealth = true;
    fps->maxRegenHealth = 100.0f;
    fps->healthRegenDelay = 2.0f;
    fps->healthRegenRate = 10.0f;
    Hit(40);
    EXPECT_FLOAT_EQ(fps->hitPoints, 80.0f);
    // Together with the frame inside Hit() this is still just short of the two seconds of delay.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 80.0f) << "no regeneration within the delay";
    Seconds(1.0f);
    EXPECT_GT(fps->hitPoints, 80.0f);
    // About 0.9 seconds of this second lie past the delay; at 10 points a second that gives
    // roughly 89.
    EXPECT_LT(fps->hitPoints, 90.0f);
    EXPECT_FLOAT_EQ(lifeFill->fillAmount, fps->hitPoints / 100.0f);
    // Five more seconds would add 50 points, so the limit of 100 has to hold the health back.
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 100.0f) << "the last step stops at the limit";
    EXPECT_EQ(Shown(), "100");

    // A new hit restarts the delay.
    Hit(40);
    const float afterHit = fps->hitPoints;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, afterHit);
}

TEST_F(PlayerHealthTest, NoRegenerationWhileInvulnerable) {
    Build();
    fps->regenerateHealth = true;
    fps->maxRegenHealth = 100.0f;
    fps->healthRegenRate = 10.0f;
    // Written directly, because damage cannot lower the health of an invulnerable player.
    fps->hitPoints = 50.0f;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(fps->hitPoints, 50.0f);
}

TEST_F(PlayerHealthTest, HealingIsCappedAndNeverRaisesTheDead) {
    struct Case {
        float before, amount;
        bool hungryThirsty;
        float after;
    };
    // Healing may go beyond the 100 points of the start, up to 200. A health of 0.5 counts as dead
    // because it is below 1.
    const Case cases[] = {
        {180.0f, 50.0f, false, 200.0f},  // capped at the maximum
        {100.0f, 20.0f, false, 120.0f},
        {100.0f, -20.0f, false, 100.0f},  // a negative amount only from hunger and thirst
        {100.0f, -20.0f, true, 80.0f},
        {0.5f, 50.0f, false, 0.5f},       // dead
    };
    BuildSurvival();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " healed by " + std::to_string(c.amount));
        fps->hitPoints = c.before;
        fps->HealPlayer(c.amount, c.hungryThirsty);
        EXPECT_FLOAT_EQ(fps->hitPoints, c.after);
    }
    // Healing also updates the text and its colour: 50 is above 40, so the own colour returns.
    fps->hitPoints = 30.0f;
    fps->HealPlayer(20.0f, false);
    EXPECT_EQ(Shown(), "50");
    EXPECT_EQ(healthText->colorMode, HealthColor::Own);
}

TEST_F(PlayerHealthTest, DeathShowsTheLostScreenTwoSecondsLaterAndOnlyOnce) {
    BuildSurvival();
    // Half of 20 leaves 0.6, which is above 0 but below 1 and therefore death.
    fps->hitPoints = 10.6f;
    // Bullet time and movement are set before the hit so that the test can see death clear them.
    fps->bulletTimeActive = true;
    walker->inputX = 0.7f;
    walker->inputY = -0.4f;
    Hit(20);
    EXPECT_NEAR(fps->hitPoints, 0.6f, 1e-4f);
    EXPECT_EQ(Count("die"), 1);
    EXPECT_FALSE(fps->bulletTimeActive);
    EXPECT_EQ(walker->inputX, 0.0f);
    EXPECT_EQ(walker->inputY, 0.0f);
    EXPECT_TRUE(walker->cancelSprint);
    EXPECT_EQ(FadeCopies(), 1u) << "the screen fades to black";

    Seconds(1.9f);
    EXPECT_FALSE(fps->lose->activeSelf());
    Hit(50);  // the dead only clamp
    EXPECT_EQ(fps->hitPoints, 0.0f);
    // With the frame of the second hit this passes two seconds since death. That hit did not
    // restart the wait.
    Seconds(0.2f);
    EXPECT_TRUE(fps->lose->activeSelf());

    // Time enough for a second death to play its sound or spawn another fade, if there were one.
    Seconds(3.0f);
    EXPECT_EQ(Count("die"), 1);
    EXPECT_EQ(FadeCopies(), 1u);
}

TEST_F(PlayerHealthTest, DrowningDiesWithItsOwnSoundAndNegativeHealthCanBeKept) {
    BuildSurvival();
    walker->drowning = true;
    // Keeps the true value of 100 - 110 = -10 instead of raising it to 0. A later hit on the dead
    // leaves it at -10 as well.
    fps->showHpUnderZero = true;
    Hit(220);
    EXPECT_FLOAT_EQ(fps->hitPoints, -10.0f);
    EXPECT_EQ(Count("dieDrown"), 1);
    EXPECT_EQ(Count("die"), 0);
    Hit(10);
    EXPECT_FLOAT_EQ(fps->hitPoints, -10.0f);
}

TEST_F(PlayerHealthTest, TheDieMessageReachesThePlayer) {
    BuildSurvival();
    // Death is reached by the name of the message alone, with full health and without a hit, and
    // the wait of two seconds is the same.
    playerObject.SendMessage("Die");
    Seconds(2.1f);
    EXPECT_TRUE(fps->lose->activeSelf());
}

}  // namespace
}  // namespace progress::test
