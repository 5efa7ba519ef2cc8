// Sampling transform tracks: keys interpolated, children by path, weights blended, layers
// overriding; clips without tracks leave the transforms alone.
#include "AnimFixture.h"

#include "engine/anim/Pose.h"
#include "engine/ui/Ui.h"

namespace engine::test {
namespace {

// A track moving x from `from` to `to` over one second.
TransformTrack Slide(float from, float to, std::string path = "") {
    TransformTrack t;
    t.path = std::move(path);
    t.position = true;
    t.keys = {{0.0f, Vec3(from, 0.0f, 0.0f), Vec3(0.0f), Vec3(1.0f)},
              {1.0f, Vec3(to, 0.0f, 0.0f), Vec3(0.0f), Vec3(1.0f)}};
    return t;
}

class PoseTest : public AnimTest {
protected:
    const AnimationClip& Sliding(std::string name, float from, float to, std::string path = "") {
        AnimationClip c;
        c.name = std::move(name);
        c.wrapMode = WrapMode::ClampForever;
        c.tracks.push_back(Slide(from, to, std::move(path)));
        return clips_.emplace_back(std::move(c));
    }
    // Sets a clip playing at a time and weight without going through a frame.
    static void Hold(Animation& a, const char* name, float time, float weight, int layer = 0) {
        AnimationState& s = *a[name];
        s.enabled = true;
        s.time = time;
        s.weight = weight;
        s.layer = layer;
    }
    float X(const Animation& a) const { return a.transform().localPosition().x; }
};

TEST_F(PoseTest, KeysInterpolateLinearlyAndHoldBeyondTheEnds) {
    TransformTrack t;
    t.keys = {{0.5f, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)},
              {1.0f, Vec3(2.0f, 4.0f, 0.0f), Vec3(0.0f, 90.0f, 0.0f), Vec3(3.0f)},
              {2.0f, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)}};
    struct Case {
        float time;
        Vec3 position;
        float yaw;
        float scale;
    };
    const Case cases[] = {
        {0.0f, Vec3(0.0f), 0.0f, 1.0f},                // before the first key
        {0.75f, Vec3(1.0f, 2.0f, 0.0f), 45.0f, 2.0f},  // half way between keys 1 and 2
        {1.0f, Vec3(2.0f, 4.0f, 0.0f), 90.0f, 3.0f},   // on a key
        {1.5f, Vec3(1.0f, 2.0f, 0.0f), 45.0f, 2.0f},   // half way back
        {9.0f, Vec3(0.0f), 0.0f, 1.0f},                // after the last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const TransformKey k = SampleTrack(t, c.time);
        EXPECT_FLOAT_EQ(k.position.x, c.position.x);
        EXPECT_FLOAT_EQ(k.position.y, c.position.y);
        EXPECT_FLOAT_EQ(k.eulerAngles.y, c.yaw);
        EXPECT_FLOAT_EQ(k.scale.z, c.scale);
    }
}

TEST_F(PoseTest, TracksDriveTheirPartsOfTheObjectAndItsChildren) {
    AnimationClip door;
    door.name = "opendoor";
    door.length = 1.0f;
    TransformTrack hinge;
    hinge.path = "Frame/Hinge";
    hinge.rotation = true;
    hinge.keys = {{0.0f, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)},
                  {1.0f, Vec3(9.0f), Vec3(0.0f, 90.0f, 0.0f), Vec3(9.0f)}};
    TransformTrack root;
    root.scale = true;
    root.keys = {{0.0f, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)},
                 {1.0f, Vec3(0.0f), Vec3(0.0f), Vec3(2.0f)}};
    TransformTrack missing = Slide(0.0f, 1.0f, "Frame/Nowhere");
    door.tracks = {hinge, root, missing};
    Animation& a = Player({&clips_.emplace_back(door)});
    GameObject& frame = world.CreateObject("Frame", &a.transform());
    GameObject& h = world.CreateObject("Hinge", &frame.transform());
    h.transform().SetLocalPosition(Vec3(5.0f, 0.0f, 0.0f));

    a.Play("opendoor");
    Frames(2);
    EXPECT_NEAR(h.transform().localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(h.transform().localPosition().x, 5.0f) << "only the rotation is driven";
    EXPECT_EQ(h.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(a.transform().localScale().y, 1.5f);
    EXPECT_EQ(a.transform().localPosition(), Vec3(0.0f)) << "the track of a missing child";
}

// A playing clip finds its tracks' targets once; when the hierarchy under the player changes
// (a child renamed, moved under another parent, made or freed), the next frame finds them again.
TEST_F(PoseTest, APlayingClipFindsARenamedOrMovedChildAgain) {
    Animation& a = Player({&Sliding("wave", 0.0f, 4.0f, "Arm/Hand")});
    GameObject& arm = world.CreateObject("Arm", &a.transform());
    GameObject& hand = world.CreateObject("Hand", &arm.transform());
    GameObject& other = world.CreateObject("Other", &a.transform());
    GameObject& stranger = world.CreateObject("Hand", &other.transform());
    const auto handX = [&] { return hand.transform().localPosition().x; };
    const auto strangerX = [&] { return stranger.transform().localPosition().x; };

    a.Play("wave");
    Frames(1);
    EXPECT_FLOAT_EQ(handX(), 1.0f);

    // Renamed away, the hand is no longer driven; a new "Arm/Hand" is.
    hand.SetName("Palm");
    other.SetName("Arm");
    arm.SetName("Elbow");
    Frames(1);
    EXPECT_FLOAT_EQ(handX(), 1.0f) << "no longer on the path";
    EXPECT_FLOAT_EQ(strangerX(), 2.0f) << "the child now on the path";

    // Moved back under a child named "Arm" with its name back, the hand is driven again.
    hand.SetName("Hand");
    stranger.transform().SetParent(&arm.transform(), false);
    hand.transform().SetParent(&other.transform(), false);
    Frames(1);
    EXPECT_FLOAT_EQ(handX(), 3.0f);
    EXPECT_FLOAT_EQ(strangerX(), 2.0f);

    // Freed, the driven child leaves no dangling target behind; a new one takes its place.
    world.Destroy(hand);
    Frames(1);  // freed at the end of this frame
    GameObject& fresh = world.CreateObject("Hand", &other.transform());
    Frames(1);
    EXPECT_FLOAT_EQ(fresh.transform().localPosition().x, 4.0f) << "held at the clip's end";
}

// A pose that holds still writes nothing: the transform and those under it do not count as
// moved, so physics leaves their colliders alone.
TEST_F(PoseTest, AHeldPoseDoesNotMarkItsTransformsMoved) {
    Animation& a = Player({&Sliding("reach", 0.0f, 2.0f, "Arm")});
    GameObject& arm = world.CreateObject("Arm", &a.transform());
    GameObject& hand = world.CreateObject("Hand", &arm.transform());
    a.Play("reach");
    Frames(2);
    const std::uint64_t moving = hand.transform().changeCount();
    Frames(1);
    EXPECT_GT(hand.transform().changeCount(), moving) << "still sliding";
    Frames(2);  // past the end: the clamped clip holds x at 2
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.0f);
    const std::uint64_t held = hand.transform().changeCount();
    Frames(3);
    EXPECT_EQ(hand.transform().changeCount(), held);
    EXPECT_FLOAT_EQ(arm.transform().localPosition().x, 2.0f);
}

TEST_F(PoseTest, WeightsBlendWithinALayerAndHigherLayersOverride) {
    struct Held {
        const char* name;
        float weight;
        int layer;
    };
    struct Case {
        const char* label;
        std::vector<Held> held;
        float x;
    };
    // At time 0.5 the clips show: low 1, base 2, other 4, top 8.
    const Case cases[] = {
        {"a lone clip drives fully at any weight", {{"base", 0.3f, 0}}, 2.0f},
        {"two clips of one layer by weight", {{"base", 0.5f, 0}, {"other", 0.5f, 0}}, 3.0f},
        {"weights below 1 are normalised", {{"base", 0.25f, 0}, {"other", 0.25f, 0}}, 3.0f},
        {"a full higher layer overrides", {{"base", 1.0f, 0}, {"top", 1.0f, 1}}, 8.0f},
        {"a partial higher layer leaves the rest to lower ones",
         {{"base", 1.0f, 0}, {"top", 0.25f, 1}},
         0.25f * 8.0f + 0.75f * 2.0f},
        {"layer -1 is below layer 0", {{"low", 1.0f, -1}, {"base", 1.0f, 0}}, 2.0f},
        {"layer 0 fills what layer 1 leaves before layer -1",
         {{"low", 1.0f, -1}, {"base", 0.5f, 0}, {"top", 0.25f, 1}},
         0.25f * 8.0f + 0.5f * 2.0f + 0.25f * 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Animation& a = Player({&Sliding("low", 0.0f, 2.0f), &Sliding("base", 0.0f, 4.0f),
                               &Sliding("other", 0.0f, 8.0f), &Sliding("top", 0.0f, 16.0f)});
        for (const Held& h : c.held) Hold(a, h.name, 0.5f, h.weight, h.layer);
        a.Sample();
        EXPECT_FLOAT_EQ(X(a), c.x);
        world.Destroy(a.gameObject());
    }
}

TEST_F(PoseTest, ClipsDrivingTheSamePartsInAnotherOrderBlendPartByPart) {
    // "walk" drives the root, Arm and Leg; "turn" drives Leg, Head, the root and Arm, in that
    // order. Half and half, each part shared shows the mean of the two, and Head, which only
    // "turn" drives, shows it in full.
    const auto clip = [&](const char* name, std::vector<std::pair<std::string, float>> parts) {
        AnimationClip c;
        c.name = name;
        c.wrapMode = WrapMode::ClampForever;
        for (const auto& [path, to] : parts) c.tracks.push_back(Slide(0.0f, to, path));
        return &clips_.emplace_back(std::move(c));
    };
    Animation& a =
        Player({clip("walk", {{"", 2.0f}, {"Arm", 4.0f}, {"Leg", 8.0f}}),
                clip("turn", {{"Leg", 16.0f}, {"Head", 32.0f}, {"", 64.0f}, {"Arm", 128.0f}})});
    const Transform& arm = world.CreateObject("Arm", &a.transform()).transform();
    const Transform& leg = world.CreateObject("Leg", &a.transform()).transform();
    const Transform& head = world.CreateObject("Head", &a.transform()).transform();
    Hold(a, "walk", 1.0f, 0.5f);
    Hold(a, "turn", 1.0f, 0.5f);
    a.Sample();
    EXPECT_FLOAT_EQ(X(a), 33.0f);
    EXPECT_FLOAT_EQ(arm.localPosition().x, 66.0f);
    EXPECT_FLOAT_EQ(leg.localPosition().x, 12.0f);
    EXPECT_FLOAT_EQ(head.localPosition().x, 32.0f);
}

TEST_F(PoseTest, CrossFadeBlendsThePoseOverTheFade) {
    Animation& a = Player({&Sliding("from", 10.0f, 10.0f), &Sliding("to", 20.0f, 20.0f)});
    a.Play("from");
    a.CrossFade("to", 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(a), 0.75f * 10.0f + 0.25f * 20.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(X(a), 20.0f);
    EXPECT_FALSE(a.IsPlaying("from"));
}

TEST_F(PoseTest, ClipsWithoutTracksAndStoppedClipsLeaveTheTransformAlone) {
    Animation& a = Player({&Clip("timer", 1.0f, WrapMode::Loop), &Sliding("slide", 0.0f, 4.0f)});
    a.transform().SetLocalPosition(Vec3(3.0f, 2.0f, 1.0f));
    a.Play("timer");
    Frames(2);
    EXPECT_EQ(a.transform().localPosition(), Vec3(3.0f, 2.0f, 1.0f));
    a.Play("slide");
    Frames(1);
    EXPECT_FLOAT_EQ(X(a), 1.0f);
    a.Stop();
    a.transform().SetLocalPosition(Vec3(3.0f, 2.0f, 1.0f));
    Frames(1);
    EXPECT_EQ(a.transform().localPosition(), Vec3(3.0f, 2.0f, 1.0f));
}

TEST_F(PoseTest, AClipFadesUiGraphicsAndSwitchesItsOwnObjectOff) {
    // A banner: shown 1 s, faded out over 1 s, then switched off (keys at 0, 1, 2).
    AnimationClip banner;
    banner.name = "banner";
    banner.length = 2.0f;
    banner.wrapMode = WrapMode::Once;
    TransformTrack fade;
    fade.path = "Label";
    fade.alpha = true;
    fade.keys.resize(2);
    fade.keys[0].time = 1.0f;
    fade.keys[1].time = 2.0f;
    fade.keys[1].alpha = 0.0f;
    TransformTrack off;
    off.active = true;
    off.keys.resize(2);
    off.keys[1].time = 2.0f;
    off.keys[1].active = false;
    banner.tracks = {fade, off};
    Animation& a = Player({&clips_.emplace_back(banner)});
    a.playAutomatically = true;
    GameObject& label = world.CreateObject("Label", &a.transform());
    auto& text = label.AddComponent<Text>();
    auto& image = label.AddComponent<Image>();
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);  // shown: the clip starts

    const struct {
        int frames;  // 0.25 s each
        float alpha;
        bool shown;
    } steps[] = {{2, 1.0f, true}, {3, 0.75f, true}, {2, 0.25f, true}, {1, 0.0f, false}};
    for (const auto& step : steps) {
        Frames(step.frames);
        SCOPED_TRACE(world.time().time());
        EXPECT_FLOAT_EQ(text.color.a, step.alpha);
        EXPECT_FLOAT_EQ(image.color.a, step.alpha);
        EXPECT_EQ(a.gameObject().activeSelf(), step.shown);
    }
    // Shown again, it plays again from the start.
    a.gameObject().SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);
    EXPECT_TRUE(a.gameObject().activeSelf());
}

TEST(PoseSample, SwitchKeysHoldUntilTheNextKey) {
    TransformTrack t;
    t.active = true;
    t.keys.resize(3);
    t.keys[1].time = 1.0f;
    t.keys[1].active = false;
    t.keys[2].time = 2.0f;
    for (const auto& [time, on] : {std::pair{0.5f, true}, std::pair{1.0f, false}, std::pair{1.99f, false},
                                   std::pair{2.0f, true}, std::pair{5.0f, true}}) {
        EXPECT_EQ(SampleTrack(t, time).active, on) << time;
    }
}

}  // namespace
}  // namespace engine::test
