// The clip player's time keeping: wrap modes, negative speeds, play and cross-fade with their
// layer rules, rewind and stop, and the two ways the clips freeze.
#include "AnimFixture.h"

namespace engine::test {
namespace {

// One row of the wrap-mode table. The time and the pose are expected separately because they can
// differ: after six frames a ping-pong clip of 1 s has time 1.5 but shows the pose at 0.5.
struct WrapCase {
    const char* label;
    WrapMode clipWrap;
    WrapMode playerWrap;
    float startTime;  // seconds, before Play
    float speed;
    int frames;  // of 0.25 s
    float time;  // expected afterwards
    bool playing;
    float poseX;  // the clip time the pose shows in the last frame
};

TEST_F(AnimTest, WrapModesAndNegativeSpeeds) {
    // The raw time is startTime + frames × 0.25 × speed, and the wrap mode then decides what
    // becomes of it. Nine ping-pong frames give 2.25, less the full cycle of 2, so 0.25. A once
    // clip going backwards from 0.5 reaches exactly 0 after two frames and still plays; the third
    // would take it to -0.25, which ends it.
    const WrapCase cases[] = {
        {"once, mid-way", WrapMode::Once, WrapMode::Default, 0.0f, 1.0f, 3, 0.75f, true, 0.75f},
        {"once stops at its end and rewinds, showing the end pose", WrapMode::Once,
         WrapMode::Default, 0.0f, 1.0f, 4, 0.0f, false, 1.0f},
        {"once backwards still plays at time 0", WrapMode::Once, WrapMode::Default, 0.5f, -1.0f, 2,
         0.0f, true, 0.0f},
        {"once backwards stops below 0", WrapMode::Once, WrapMode::Default, 0.5f, -1.0f, 3, 0.0f,
         false, 0.0f},
        {"loop wraps", WrapMode::Loop, WrapMode::Default, 0.0f, 1.0f, 5, 0.25f, true, 0.25f},
        {"loop backwards wraps to the end", WrapMode::Loop, WrapMode::Default, 0.0f, -1.0f, 1,
         0.75f, true, 0.75f},
        {"ping-pong on the way back", WrapMode::PingPong, WrapMode::Default, 0.0f, 1.0f, 6, 1.5f,
         true, 0.5f},
        {"ping-pong starts over after two lengths", WrapMode::PingPong, WrapMode::Default, 0.0f,
         1.0f, 9, 0.25f, true, 0.25f},
        {"clamp-forever runs on past the end", WrapMode::ClampForever, WrapMode::Default, 0.0f,
         1.0f, 6, 1.5f, true, 1.0f},
        {"clamp-forever backwards runs on below 0", WrapMode::ClampForever, WrapMode::Default, 1.0f,
         -1.0f, 6, -0.5f, true, 0.0f},
        {"a default clip takes the player's loop", WrapMode::Default, WrapMode::Loop, 0.0f, 1.0f, 5,
         0.25f, true, 0.25f},
        {"default on both means once", WrapMode::Default, WrapMode::Default, 0.0f, 1.0f, 4, 0.0f,
         false, 1.0f},
        {"the clip's own once beats the player's loop", WrapMode::Once, WrapMode::Loop, 0.0f, 1.0f,
         4, 0.0f, false, 1.0f},
        {"speed 2 covers twice the time", WrapMode::ClampForever, WrapMode::Default, 0.0f, 2.0f, 1,
         0.5f, true, 0.5f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.label);
        Animation& a = Player({&Clip("clip", 1.0f, c.clipWrap, true)}, c.playerWrap);
        AnimationState& s = *a.GetState("clip");
        // Setting the time before Play works because Play does not rewind the clip.
        s.time = c.startTime;
        s.speed = c.speed;
        ASSERT_TRUE(a.Play("clip"));
        Frames(c.frames);
        EXPECT_FLOAT_EQ(s.time, c.time);
        // The clip is 1 s long, so its normalized time is the same number as its time.
        EXPECT_FLOAT_EQ(s.normalizedTime(), c.time);
        EXPECT_EQ(a.IsPlaying("clip"), c.playing);
        EXPECT_EQ(a.IsPlaying(), c.playing) << "the only clip decides the whole player";
        // The clip's track moves x from 0 to 1 along with the clip time. For a once clip that has
        // just ended this reads 1 although the time is back at 0: the last frame still writes the
        // end pose.
        EXPECT_FLOAT_EQ(a.transform().localPosition().x, c.poseX);
        // Each row builds a new player, so the old one goes before the next row runs its frames.
        world.Destroy(a.gameObject());
    }
}

TEST_F(AnimTest, OnceClipEndIsSeenByPollingIsPlaying) {
    // A button waits, frame by frame, for its press clip to finish.
    Animation& a = Player({&Clip("Pressed", 0.6f, WrapMode::Once)});
    a.Play("Pressed");
    int frames = 0;
    // The limit of 10 frames turns a clip that never ends into a failed count instead of an
    // endless loop.
    while (a.IsPlaying() && frames < 10) {
        Frames(1);
        ++frames;
    }
    // The time runs 0.25, 0.5, 0.75, and only the third value is past 0.6.
    EXPECT_EQ(frames, 3) << "0.6 s ends in the third frame of 0.25 s";
    EXPECT_FALSE(a.IsPlaying("Pressed"));
    EXPECT_EQ(a.GetState("Pressed")->time, 0.0f);
}

TEST_F(AnimTest, SprintClipPlayedBackwardsCrossesTheThresholdAndLeavesTheRange) {
    // The weapon's sprint pose: lowered forwards, raised backwards, tested against 0.35.
    Animation& a = Player({&Clip("RifleSprinting", 1.0f, WrapMode::ClampForever)});
    AnimationState& sprint = *a["RifleSprinting"];
    sprint.SetNormalizedTime(1.0f);
    sprint.speed = -2.0f;
    ASSERT_TRUE(a.CrossFade("RifleSprinting", 0.35f));
    EXPECT_EQ(sprint.normalizedTime(), 1.0f) << "a cross-fade does not rewind";

    // At speed -2 each frame takes off 0.5, so the clip starts at 1 and passes 0.35 in the second
    // frame. Clamp-forever holds the pose but not the time, which is why the values go on below 0.
    const float expected[] = {0.5f, 0.0f, -0.5f, -1.0f};
    const bool below035[] = {false, true, true, true};
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(sprint.normalizedTime(), expected[i]) << "frame " << i + 1;
        EXPECT_EQ(sprint.normalizedTime() < 0.35f, below035[i]) << "frame " << i + 1;
        EXPECT_TRUE(a.IsPlaying("RifleSprinting")) << "a clamped clip keeps playing";
    }
    // The fade of 0.35 s was over in the second frame, at 0.5 s.
    EXPECT_EQ(sprint.weight, 1.0f) << "faded in after 0.35 s";

    // Lowering again: "below 0 → set to 0", then forwards past the end, "above 1 → set to 1".
    if (sprint.normalizedTime() < 0.0f) sprint.SetNormalizedTime(0.0f);
    EXPECT_EQ(sprint.normalizedTime(), 0.0f);
    sprint.speed = 2.0f;
    // The clip is still playing, so this cross-fade keeps the time just set to 0, and three frames
    // at speed 2 bring it to 1.5.
    a.CrossFade("RifleSprinting", 0.35f);
    Frames(3);
    EXPECT_FLOAT_EQ(sprint.normalizedTime(), 1.5f);
    EXPECT_GT(sprint.normalizedTime(), 0.35f);
    if (sprint.normalizedTime() > 1.0f) sprint.SetNormalizedTime(1.0f);
    EXPECT_EQ(sprint.normalizedTime(), 1.0f);
    EXPECT_EQ(sprint.time, 1.0f);

    // A state of a clip with another length converts through its length.
    Animation& b = Player({&Clip("PistolSprinting", 0.5f, WrapMode::ClampForever)});
    // Half of 0.5 s, negative: the setter multiplies by the length and does not clamp to the range
    // 0 to 1.
    b["PistolSprinting"]->SetNormalizedTime(-0.5f);
    EXPECT_EQ(b["PistolSprinting"]->time, -0.25f);
    EXPECT_EQ(b["PistolSprinting"]->length(), 0.5f);
}

// One cross-fade mode and what it does to "Pull", which plays on the layer above the two clips
// being faded.
struct FadeCase {
    const char* label;
    PlayMode mode;
    bool upperLayerKeepsPlaying;
};

TEST_F(AnimTest, CrossFadeModesFadeAndThenStopTheOthers) {
    const FadeCase cases[] = {
        {"same layer (default)", PlayMode::StopSameLayer, true},
        {"all", PlayMode::StopAll, false},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.label);
        Animation& a = Player({&Clip("Idle", 1.0f, WrapMode::Loop), &Clip("Fire"),
                               &Clip("Pull", 1.0f, WrapMode::Loop)});
        a["Pull"]->layer = 1;
        a.Play("Idle");
        a.Play("Pull");
        AnimationState& fire = *a["Fire"];
        fire.time = 0.1f;  // a stopped clip keeps a time set on it
        ASSERT_TRUE(a.CrossFade("Fire", 0.5f, c.mode));

        // One frame is half of the 0.5 s fade, so the new clip is at 0.5 on its way up and the old
        // one at 0.5 on its way down. "Pull" fades with them only under StopAll.
        Frames(1);
        EXPECT_FLOAT_EQ(fire.weight, 0.5f);
        EXPECT_FLOAT_EQ(fire.time, 0.35f) << "not rewound: 0.1 + 0.25";
        EXPECT_FLOAT_EQ(a["Idle"]->weight, 0.5f);
        EXPECT_TRUE(a.IsPlaying("Idle")) << "fading out, still playing";
        EXPECT_FLOAT_EQ(a["Pull"]->weight, c.upperLayerKeepsPlaying ? 1.0f : 0.5f);

        // The second frame completes the fade, and only now are the faded-out clips stopped.
        // "Fire" has no wrap mode and so plays once; at 0.1 + 0.5 = 0.6 s it is short of its end
        // and still playing.
        Frames(1);
        EXPECT_EQ(fire.weight, 1.0f);
        EXPECT_FALSE(a.IsPlaying("Idle"));
        EXPECT_EQ(a["Idle"]->time, 0.0f) << "stopped clips rewind";
        EXPECT_EQ(a.IsPlaying("Pull"), c.upperLayerKeepsPlaying);
        EXPECT_TRUE(a.IsPlaying("Fire"));
        world.Destroy(a.gameObject());
    }
}

TEST_F(AnimTest, CrossFadeToAPlayingClipKeepsItsTimeAndAZeroFadeActsAtOnce) {
    Animation& a =
        Player({&Clip("CameraShake", 2.0f, WrapMode::Once), &Clip("Idle", 1.0f, WrapMode::Loop)});
    a.Play("CameraShake");
    Frames(2);
    // A cross-fade to the clip that already plays alone must not disturb it: the time stays at 0.5
    // and the weight at 1.
    ASSERT_TRUE(a.CrossFade("CameraShake", 0.35f));
    EXPECT_EQ(a["CameraShake"]->time, 0.5f);
    Frames(1);
    EXPECT_EQ(a["CameraShake"]->time, 0.75f);
    EXPECT_EQ(a["CameraShake"]->weight, 1.0f);

    // The callers' restart idiom: rewind, set the speed, cross-fade.
    a.Rewind("CameraShake");
    // Rewind has put the time at 0, so one frame at speed 2 gives 0.5. Without the rewind the clip
    // would go on from 0.75.
    a["CameraShake"]->speed = 2.0f;
    a.CrossFade("CameraShake", 0.35f);
    Frames(1);
    EXPECT_EQ(a["CameraShake"]->time, 0.5f);

    // A fade of 0 (or less) switches now, without waiting for a frame.
    ASSERT_TRUE(a.CrossFade("Idle", 0.0f));
    EXPECT_EQ(a["Idle"]->weight, 1.0f);
    EXPECT_FALSE(a.IsPlaying("CameraShake"));
    // An unknown name returns false before anything is stopped, so "Idle" goes on.
    EXPECT_FALSE(a.CrossFade("Missing", 0.35f));
    EXPECT_TRUE(a.IsPlaying("Idle"));

    // Playing a clip that is fading out takes it back at full weight, for good.
    a.CrossFade("CameraShake", 0.5f);
    ASSERT_TRUE(a.Play("Idle"));
    // Three frames make 0.75 s, longer than the 0.5 s fade that Play cut short. A fade still
    // pending would have stopped "Idle" by now.
    Frames(3);
    EXPECT_TRUE(a.IsPlaying("Idle"));
    EXPECT_EQ(a["Idle"]->weight, 1.0f);
    EXPECT_FALSE(a.IsPlaying("CameraShake"));
}

TEST_F(AnimTest, PlayStopsOnlyTheSameLayerUnlessAskedToStopAll) {
    Animation& a =
        Player({&Clip("walk", 1.0f, WrapMode::Loop), &Clip("idle", 1.0f, WrapMode::Loop),
                &Clip("shoot", 1.0f, WrapMode::Loop), &Clip("crawling", 1.0f, WrapMode::Loop)});
    // "walk" and "idle" share layer -1, while "shoot" and "crawling" stay on the default layer 0.
    // Each Play below may stop only its partner on the same layer.
    a["walk"]->layer = -1;
    a["idle"]->layer = -1;
    a.Play("walk");
    a.Play("shoot");
    Frames(1);
    ASSERT_TRUE(a.Play("idle"));
    EXPECT_FALSE(a.IsPlaying("walk"));
    EXPECT_EQ(a["walk"]->time, 0.0f) << "the stopped clip rewinds";
    EXPECT_TRUE(a.IsPlaying("shoot")) << "layer 0 is untouched by a layer -1 play";
    EXPECT_EQ(a["idle"]->weight, 1.0f);

    ASSERT_TRUE(a.Play("crawling"));
    EXPECT_FALSE(a.IsPlaying("shoot"));
    EXPECT_TRUE(a.IsPlaying("idle"));
    Frames(1);
    ASSERT_TRUE(a.Play("crawling")) << "playing a playing clip";
    EXPECT_EQ(a["crawling"]->time, 0.25f) << "does not rewind it";

    // A failed Play stops nothing, on either layer.
    EXPECT_FALSE(a.Play("missing"));
    EXPECT_TRUE(a.IsPlaying("idle"));
    EXPECT_TRUE(a.IsPlaying("crawling"));

    // StopAll reaches across layers: "idle" on -1 ends as well as "crawling" on 0.
    ASSERT_TRUE(a.Play("shoot", PlayMode::StopAll));
    EXPECT_FALSE(a.IsPlaying("idle"));
    EXPECT_FALSE(a.IsPlaying("crawling"));
    EXPECT_TRUE(a.IsPlaying("shoot"));
}

TEST_F(AnimTest, RewindAndStopByNameOrAll) {
    Animation& a = Player({&Clip("a", 1.0f, WrapMode::Loop), &Clip("b", 1.0f, WrapMode::Loop)});
    // Separate layers let both clips play at once, so each call by name can be checked against the
    // clip it must not touch.
    a["b"]->layer = 1;
    a.Play("a");
    a.Play("b");
    Frames(2);
    ASSERT_TRUE(a.Rewind("a"));
    EXPECT_EQ(a["a"]->time, 0.0f);
    EXPECT_EQ(a["b"]->time, 0.5f);
    EXPECT_TRUE(a.IsPlaying("a")) << "rewinding does not stop";
    Frames(1);
    // Without a name every clip is rewound: "a" from 0.25 and "b" from 0.75.
    a.Rewind();
    EXPECT_EQ(a["a"]->time, 0.0f);
    EXPECT_EQ(a["b"]->time, 0.0f);

    Frames(1);
    ASSERT_TRUE(a.Stop("b"));
    EXPECT_FALSE(a.IsPlaying("b"));
    EXPECT_EQ(a["b"]->time, 0.0f);
    EXPECT_TRUE(a.IsPlaying("a"));
    EXPECT_TRUE(a.IsPlaying());
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(a.Rewind("missing"));
    EXPECT_FALSE(a.Stop("missing"));
    EXPECT_FALSE(a.IsPlaying("missing"));
}

TEST_F(AnimTest, ClipsByNameAndThePlayAutomaticallyFlag) {
    const AnimationClip& idle = Clip("idle", 1.0f, WrapMode::Loop);
    const AnimationClip& fire = Clip("Fire");
    GameObject& weapon = world.CreateObject("weapon");
    // The object stays inactive while the player is filled in, because enabling the player starts
    // its default clip, which has to be set by then.
    weapon.SetActive(false);
    Animation& a = weapon.AddComponent<Animation>();
    a.clip = &idle;            // the default clip need not be listed in `clips`
    a.clips = {&fire, &fire};  // duplicates count once
    EXPECT_TRUE(a.HasClip("idle"));
    EXPECT_TRUE(a.HasClip("Fire"));
    EXPECT_FALSE(a.HasClip("Melee"));
    EXPECT_EQ(a.GetState("Melee"), nullptr);
    EXPECT_EQ(a["Melee"], nullptr);
    // "Fire" counts once although listed twice, and the unlisted default clip "idle" makes the
    // second.
    EXPECT_EQ(a.GetClipCount(), 2);
    EXPECT_EQ(a["idle"]->wrapMode, WrapMode::Loop) << "a state starts with its clip's wrap mode";

    weapon.SetActive(true);
    EXPECT_TRUE(a.IsPlaying("idle")) << "plays the default clip when enabled";
    EXPECT_FALSE(a.IsPlaying("Fire"));

    GameObject& other = world.CreateObject("other");
    other.SetActive(false);
    Animation& b = other.AddComponent<Animation>();
    b.clip = &idle;
    b.playAutomatically = false;
    other.SetActive(true);
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_TRUE(b.Play()) << "plays the default clip on request";

    // A clip added at run time under its own name, and a list changed after the first use.
    AnimationState& extra = a.AddClip(fire, "FireAlt");
    EXPECT_EQ(a.GetState("FireAlt"), &extra);
    EXPECT_EQ(&a.AddClip(idle, "FireAlt"), &extra) << "a taken name keeps its state";
    // The list is changed directly, with no call to tell the player, and the next lookup by name
    // must still find the new clip. References to states handed out earlier have to stay valid, so
    // callers can hold on to them.
    a.clips.push_back(&Clip("Reload"));
    EXPECT_TRUE(a.HasClip("Reload"));
    EXPECT_EQ(a.GetState("FireAlt"), &extra) << "states survive a change of the list";
}

TEST_F(AnimTest, ADisabledPlayerAndAnInactiveObjectFreeze) {
    Animation& a = Player({&Clip("idle", 1.0f, WrapMode::Loop, true)});
    a.Play("idle");
    Frames(2);
    a.SetEnabled(false);
    // The 7 is a marker: the clip's track writes x between 0 and 1, so any pose written while the
    // player is disabled would replace it.
    a.transform().SetLocalPosition(Vec3(7.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(a["idle"]->time, 0.5f);
    EXPECT_TRUE(a.IsPlaying("idle")) << "disabling keeps the clips' state";
    EXPECT_EQ(a.transform().localPosition().x, 7.0f) << "and writes no pose";
    a.SetEnabled(true);
    // Playback resumes from the frozen 0.5, and the new pose of 0.75 overwrites the marker.
    Frames(1);
    EXPECT_EQ(a["idle"]->time, 0.75f);
    EXPECT_EQ(a.transform().localPosition().x, 0.75f);

    a.gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(a["idle"]->time, 0.75f);
    a.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(a["idle"]->time, 0.0f) << "0.75 + 0.25 wraps";
}

TEST_F(AnimTest, TimeScaleZeroFreezesTimeAndFades) {
    Animation& a =
        Player({&Clip("idle", 1.0f, WrapMode::Loop), &Clip("walk", 1.0f, WrapMode::Loop)});
    a.Play("idle");
    a.CrossFade("walk", 0.5f);
    Frames(1);
    world.time().timeScale = 0.0f;
    // Four frames at full scale would be 1 s, enough to finish the fade and stop "idle". With no
    // scaled time passing, the times and weights keep their values from the first frame.
    Frames(4);
    EXPECT_EQ(a["idle"]->time, 0.25f);
    EXPECT_EQ(a["walk"]->weight, 0.5f);
    EXPECT_TRUE(a.IsPlaying("idle")) << "the fade-out waits too";
    world.time().timeScale = 0.5f;
    // Each frame now counts as 0.125 s. Two of them add the 0.25 s the fade still lacked, which
    // brings "walk" to full weight and stops "idle".
    Frames(2);
    EXPECT_EQ(a["walk"]->time, 0.5f) << "scaled time: 0.25 + 2 × 0.125";
    EXPECT_EQ(a["walk"]->weight, 1.0f);
    EXPECT_FALSE(a.IsPlaying("idle"));

    // Paused at the end of a once clip: it does not end until time moves again.
    Animation& b = Player({&Clip("once", 1.0f, WrapMode::Once)});
    b.Play("once");
    // The time is put exactly on the end. A frame of zero length leaves the clip playing there,
    // and the next frame of 0.25 s carries it past the end and stops it.
    b["once"]->SetNormalizedTime(1.0f);
    world.time().timeScale = 0.0f;
    Frames(1);
    EXPECT_TRUE(b.IsPlaying("once"));
    world.time().timeScale = 1.0f;
    Frames(1);
    EXPECT_FALSE(b.IsPlaying("once"));
}

}  // namespace
}  // namespace engine::test
