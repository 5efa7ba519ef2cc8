// The animator's flags, and the players' operations as scene listeners and the runner call them.
#include "AnimFixture.h"

#include <array>

namespace engine::test {
namespace {

// Declared names and names first set at run time end up equally known: HasParameter turns true for
// "Shoot" only through SetBool, while reading "Missing" gives false and does not add it.
TEST_F(AnimTest, AnimatorStoresBooleanFlags) {
    Animator& animator = world.CreateObject("npc").AddComponent<Animator>();
    animator.parameters = {"Idle", "Walk", "Run", "Attacking"};
    EXPECT_FALSE(animator.GetBool("Walk")) << "a known flag starts false";
    EXPECT_TRUE(animator.HasParameter("Walk"));
    animator.SetBool("Walk", true);
    animator.SetBool("Shoot", true);  // not declared: kept all the same
    EXPECT_TRUE(animator.GetBool("Walk"));
    EXPECT_TRUE(animator.GetBool("Shoot"));
    EXPECT_TRUE(animator.HasParameter("Shoot"));
    animator.SetBool("Walk", false);
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_FALSE(animator.GetBool("Missing"));
    EXPECT_FALSE(animator.HasParameter("Missing"));

    animator.SetEnabled(false);
    animator.SetBool("Run", true);
    EXPECT_TRUE(animator.GetBool("Run")) << "a disabled animator still takes its flags";

    // The same setter reached by its name in the type's operation table, with the arguments packed
    // as Values in the order name, flag.
    const Operation* set = animator.type().FindOperation("SetBool");
    ASSERT_NE(set, nullptr);
    const std::array<Value, 2> args{Value(std::string("Attacking")), Value(true)};
    set->invoke(animator, args);
    EXPECT_TRUE(animator.GetBool("Attacking"));
}

TEST_F(AnimTest, OperationsReachThePlayerByName) {
    Animation& a = Player({&Clip("Idle", 1.0f, WrapMode::Loop), &Clip("Fire", 1.0f, WrapMode::Loop),
                           &Clip("Pull", 1.0f, WrapMode::Loop)});
    // On a layer of its own, "Pull" can play beside "Idle"; on one layer the second Play would
    // stop the first.
    a["Pull"]->layer = 1;
    // The ASSERT inside leaves only the lambda, so after an unknown operation name the test
    // records a failure and goes on with its next call.
    auto call = [&a](std::string_view op, std::vector<Value> args) {
        const Operation* found = a.type().FindOperation(op);
        ASSERT_NE(found, nullptr) << op;
        found->invoke(a, args);
    };
    call("Play", {Value(std::string("Idle"))});
    call("Play", {Value(std::string("Pull"))});
    EXPECT_TRUE(a.IsPlaying("Idle"));

    // Speed and time are set while "Fire" is still stopped, and the cross-fade below starts from
    // them.
    call("SetSpeed", {Value(std::string("Fire")), Value(2.0f)});
    call("SetNormalizedTime", {Value(std::string("Fire")), Value(0.5f)});
    EXPECT_EQ(a["Fire"]->speed, 2.0f);
    EXPECT_EQ(a["Fire"]->time, 0.5f);

    call("CrossFade", {Value(std::string("Fire")), Value(0.5f), Value(1)});  // stop all
    Frames(2);
    EXPECT_TRUE(a.IsPlaying("Fire"));
    EXPECT_FALSE(a.IsPlaying("Idle"));
    EXPECT_FALSE(a.IsPlaying("Pull")) << "mode 1 stops the other layers too";
    EXPECT_EQ(a["Fire"]->time, 0.5f) << "0.5 + 2 × 2 × 0.25 wraps to 0.5";

    call("Rewind", {Value(std::string("Fire"))});
    EXPECT_EQ(a["Fire"]->time, 0.0f);
    // "Fire" and "Idle" share layer 0, so the default mode ends "Fire" once the 0.5 s fade is
    // through, after two frames. "Pull" on layer 1 is left alone.
    call("CrossFade", {Value(std::string("Idle")), Value(0.5f)});  // mode left out: same layer
    call("Play", {Value(std::string("Pull"))});
    Frames(2);
    EXPECT_TRUE(a.IsPlaying("Pull"));
    EXPECT_FALSE(a.IsPlaying("Fire"));

    // A message without a name plays nothing and stops everything.
    a.gameObject().SendMessage("Play");
    EXPECT_TRUE(a.IsPlaying("Idle"));
    a.gameObject().SendMessage("Stop");
    EXPECT_FALSE(a.IsPlaying());
    a.gameObject().SendMessage("Play", Value(std::string("Fire")));
    EXPECT_TRUE(a.IsPlaying("Fire"));
}

// Two worlds are stepped in turn, and each step of 0.25 s may move only the player in the stepped
// world.
TEST_F(AnimTest, TheSystemOnlyAdvancesPlayersOfItsOwnWorld) {
    Animation& mine = Player({&Clip("idle", 1.0f, WrapMode::Loop)});
    mine.Play("idle");
    {
        // This world ends with the block, before the fixture's clips_, so the clip its player
        // points to is still there during the teardown.
        World other;
        other.AddSubsystem<AnimationSystem>();
        Animation& theirs = other.CreateObject("x").AddComponent<Animation>();
        theirs.clips = {&Clip("walk", 1.0f, WrapMode::Loop)};
        theirs.Play("walk");
        other.RunFrame(kFrame);
        EXPECT_EQ(theirs["walk"]->time, 0.25f);
        EXPECT_EQ(mine["idle"]->time, 0.0f);
        world.RunFrame(kFrame);
        EXPECT_EQ(theirs["walk"]->time, 0.25f);
        EXPECT_EQ(mine["idle"]->time, 0.25f);
    }
    Frames(1);  // the other world's player left the list when it was torn down
    EXPECT_EQ(mine["idle"]->time, 0.5f);
    // Live() is not tied to one world, so a player left behind by the other world would make the
    // count 2.
    EXPECT_EQ(Animation::Live().size(), 1u);
}

}  // namespace
}  // namespace engine::test
