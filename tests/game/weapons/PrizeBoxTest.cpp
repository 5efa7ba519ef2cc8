// The prize box: its odds over many seeded openings, its rounds of icons (with or without the
// Brolda's), and its prize set free when the box goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/Ammopickupmore.h"
#include "tests/support/GameTest.h"

namespace weapons {
namespace {

using Prize = Ammopickupmore::Prize;
// Checks the prize box in two ways: its static functions are called directly for the odds and for
// whether a Brolda may appear, and a whole box is then opened and watched frame by frame. Touching
// the box draws a number of rounds, the icons take turns for that long, and one prize is released
// as the box is destroyed. Stored preferences decide whether the Brolda takes part, so they have
// to be set before the box is opened.
constexpr float kFrame = 0.05f;

TEST(PrizeBox, OddsOverTenThousandSeededOpenings) {
    game::test::FreshStart();
    struct Case {
        bool brolda;
        std::map<Prize, double> odds;
    };
    // Without a Brolda its quarter goes to the minigun, which rises from 0.25 to 0.5, while the
    // launcher and the zombie keep theirs. Each row adds up to 1.
    const Case cases[] = {
        {false, {{Prize::Minigun, 0.5}, {Prize::Launcher, 0.25}, {Prize::Brolda, 0.0}, {Prize::Zombie, 0.25}}},
        {true, {{Prize::Minigun, 0.25}, {Prize::Launcher, 0.25}, {Prize::Brolda, 0.25}, {Prize::Zombie, 0.25}}},
    };
    constexpr int kOpenings = 10000;
    for (const Case& c : cases) {
        // A fixed seed, set again for each case, gives the same draws on every run, so the
        // tolerance cannot fail now and then by chance.
        engine::Random random(20260101);
        std::map<Prize, int> counts;
        for (int n = 0; n < kOpenings; ++n) ++counts[Ammopickupmore::DrawPrize(random, c.brolda)];
        // Walks the expected odds, not the counts, so a prize that was never drawn is checked too:
        // counts[prize] then adds it with 0.
        for (const auto& [prize, p] : c.odds) {
            // Four standard deviations of a share drawn 10,000 times: at most 0.02 (at 1/2).
            EXPECT_NEAR(counts[prize] / static_cast<double>(kOpenings), p, 0.02)
                << "prize " << static_cast<int>(prize) << (c.brolda ? " with" : " without") << " a Brolda";
        }
    }
}

TEST(PrizeBox, ABroldaIsAvailableWhileFewerThanFiveAreOutAndOneIsChosen) {
    struct Case {
        int number;
        int brolda;
        int brolda1;
        bool available;
    };
    // Either of the two flags is enough, but the count must be below 5: 4 still passes, and 5
    // fails even with both flags set. A negative count passes as well.
    const Case cases[] = {{0, 0, 0, false}, {0, 1, 0, true}, {4, 0, 1, true}, {5, 1, 1, false}, {-1, 1, 0, true}};
    for (const Case& c : cases) {
        game::test::FreshStart();
        engine::Prefs::SetInt(progress::keys::Broldanumber, c.number);
        engine::Prefs::SetInt(progress::keys::Brolda, c.brolda);
        engine::Prefs::SetInt(progress::keys::Brolda1, c.brolda1);
        EXPECT_EQ(Ammopickupmore::BroldaAvailable(), c.available) << c.number << " " << c.brolda << " " << c.brolda1;
    }
}

/// A box with its four icons and two enemies, all inactive children, and the player's body.
class PrizeBoxTest : public game::test::GameTest {
protected:
    PrizeBoxTest() {
        box.minigun = Child("Minigun");
        box.rpg = Child("Rpg");
        box.broldaicon = Child("BroldaIcon");
        box.zombieicon = Child("ZombieIcon");
        box.brolda = Child("Brolda");
        box.zombie = Child("Zombie");
        playerObj.SetTag("Player");
        // Holds the four icons but not the two enemies, so an enemy set free is not taken for an
        // icon in RunRounds.
        icons = {box.minigun, box.rpg, box.broldaicon, box.zombieicon};
        boxTransform = &boxObj.transform();
        world.FlushStarts();
    }
    engine::GameObject& Child(const std::string& name) {
        engine::GameObject& child = world.CreateObject(name, &boxObj.transform());
        child.SetActive(false);
        return child;
    }
    /// The names of the icons shown after each frame, one entry per change.
    std::vector<std::string> RunRounds(float seconds) {
        std::vector<std::string> shown;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.RunFrame(kFrame);
            std::string now;
            for (const engine::Ref<engine::GameObject>& ref : icons) {
                const engine::GameObject* icon = ref.get();
                // The parent check keeps a released prize out of the list: it may be an icon that
                // is active but no longer under the box. The Ref covers icons destroyed along with
                // the box.
                if (icon != nullptr && icon->activeSelf() && icon->transform().parent() == boxTransform) now = icon->name();
            }
            if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
        }
        return shown;
    }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::GameObject& boxObj = world.CreateObject("PrizeBox");
    Ammopickupmore& box = boxObj.AddComponent<Ammopickupmore>();
    engine::GameObject& playerObj = world.CreateObject("Player");
    engine::Collider& playerBody = playerObj.AddComponent<engine::CapsuleCollider>();
    /// The four icons, kept here: the box and its component go with the prize.
    std::vector<engine::Ref<engine::GameObject>> icons;
    /// The box's transform, compared with, never read once the box is gone.
    const engine::Transform* boxTransform = nullptr;
};

TEST_F(PrizeBoxTest, OpensOnceForThePlayerAndCyclesItsIconsBeforeThePrize) {
    engine::GameObject& crate = world.CreateObject("Crate");
    box.OnTriggerEnter(crate.AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(box.enter) << "only the player opens it";
    box.OnTriggerEnter(playerBody);
    ASSERT_TRUE(box.enter);
    // Kept in a local because the box's component is gone by the end of the test.
    const int rounds = box.i;
    EXPECT_GE(rounds, 5);
    EXPECT_LE(rounds, 9);
    box.OnTriggerEnter(playerBody);
    EXPECT_EQ(box.i, rounds) << "once";

    engine::Ref<engine::GameObject> boxRef = boxObj;
    // Without a Brolda a round is 0.6 s: minigun, launcher, zombie.
    const std::vector<std::string> shown = RunRounds(0.6f * static_cast<float>(rounds) - 0.1f);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(shown.begin(), shown.begin() + 3)),
              (std::vector<std::string>{"Minigun", "Rpg", "ZombieIcon"}));
    for (const std::string& name : shown) EXPECT_NE(name, "BroldaIcon");
    EXPECT_NE(boxRef.get(), nullptr) << "still cycling";
    RunRounds(0.3f);
    EXPECT_EQ(boxRef.get(), nullptr) << "the box goes with its prize";
    int released = 0;
    // The prizes left behind are looked up by name in the world. The Brolda is not among them, as
    // none is available here, and exactly one of the three must have outlived the box.
    for (const char* name : {"Minigun", "Rpg", "Zombie"}) {
        engine::GameObject* prize = world.Find(name);
        if (prize == nullptr) continue;
        ++released;
        EXPECT_EQ(prize->transform().parent(), nullptr) << name << " is set free of the box";
        if (std::string(name) != "Zombie") {
            EXPECT_EQ(prize->tag(), "Usable") << name << " is taken by walking into it";
        }
    }
    EXPECT_EQ(released, 1);
}

TEST_F(PrizeBoxTest, WithABroldaAvailableItsIconJoinsEachRound) {
    engine::Prefs::SetInt(progress::keys::Brolda, 1);
    box.OnTriggerEnter(playerBody);
    // Longer than the three-icon round of 0.6 s, with time for a fourth icon at the same pace: 0.2
    // s each makes 0.8 s.
    const std::vector<std::string> shown = RunRounds(0.85f);
    EXPECT_EQ(shown, (std::vector<std::string>{"Minigun", "Rpg", "BroldaIcon", "ZombieIcon"}));
}

}  // namespace
}  // namespace weapons
