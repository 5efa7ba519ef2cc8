// The set pieces on trigger volumes and buttons: the explosions and the leaving helicopter by
// their objects' exact names, the helicopter rope, the opening cinematic with its 10.1 s without
// control, the way back from the television view, the delayed button, the edge-climb trigger,
// the bloom switch and the two ambushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/Ui.h"
#include "game/effects/BloomEffect.h"
#include "game/level/Cinematics.h"
#include "game/level/EdgeClimbTriggerActivate.h"
#include "game/level/HotelController.h"
#include "game/level/MonsterItemTrap.h"
#include "game/level/MonsterTrigger.h"
#include "game/level/activatenext.h"
#include "game/level/cameramovements.h"
#include "game/level/events.h"
#include "game/level/helicopterrescue.h"
#include "game/npc/AI.h"
#include "game/player/CameraControl.h"
#include "game/player/EdgeClimbTrigger.h"
#include "game/player/InputControl.h"
#include "game/player/MovePlayerAndCamera.h"
#include "game/progress/FPSPlayer.h"

namespace level::test {
namespace {

// Registers a clip that plays once and returns the registered entry, ready for AddClip. The
// callers choose lengths so that IsPlaying still holds when they look.
const engine::AnimationClip& Clip(const std::string& name, float length = 1.0f) {
    return engine::AnimationClips::Add(engine::AnimationClip{name, length, engine::WrapMode::Once, {}});
}

class EventsTest : public LevelFixture {
protected:
    EventsTest() {
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        cameraAnimation = &camera.AddComponent<engine::Animation>();
        // With automatic play off, IsPlaying can only turn true because the script under test
        // started the clip.
        cameraAnimation->playAutomatically = false;
        // The clip is 2 seconds long, so it is over in 0.4 s when played at speed 5.
        cameraAnimation->AddClip(Clip("CameraShake", 2.0f), "CameraShake");
    }
    engine::Collider& Body(const char* tag) {
        engine::GameObject& go = world.CreateObject(std::string("Body-") + tag);
        go.SetTag(tag);
        return go.AddComponent<engine::SphereCollider>();
    }
    /// The shake clip's state: its speed, and whether it plays.
    const engine::AnimationState& Shake() const { return *cameraAnimation->GetState("CameraShake"); }

    /// A set piece: a parent with the piece's clips and a trigger child of this name.
    events& SetPiece(const std::string& name) {
        parent = &world.CreateObject("Wreck");
        parentAnimation = &parent->AddComponent<engine::Animation>();
        parentAnimation->playAutomatically = false;
        // Every parent gets all three clips, so the one that plays shows which branch the name
        // selected.
        for (const char* clip : {"carexplosion", "Helicoptermovement", "explosion2"}) {
            parentAnimation->AddClip(Clip(clip, 30.0f), clip);
        }
        // The trigger is a child of the piece, so removing the parent removes the trigger with it.
        trigger = &world.CreateObject(name, &parent->transform());
        events& e = trigger->AddComponent<events>();
        Frames(1);
        return e;
    }

    engine::GameObject& camera = world.CreateObject("Main Camera");
    engine::Animation* cameraAnimation = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* trigger = nullptr;
    engine::Animation* parentAnimation = nullptr;
};

TEST_F(EventsTest, EachSetPieceByItsExactName) {
    struct Case {
        const char* name;
        const char* clip;              // played on the parent at entry, or null
        std::optional<float> shakeAt;  // seconds after entry of the shake, if any
        float shakeSpeed;
        std::optional<float> parentGoneAt;
        std::optional<float> triggerGoneAt;
    };
    // The last two names miss a real one by a capital letter or a digit and must start nothing.
    // Only the third set piece removes its trigger and leaves the parent standing.
    const Case cases[] = {
        {"explosion1", "carexplosion", 0.0f, 5.0f, 5.0f, 5.0f},
        {"eventhelicopter", "Helicoptermovement", std::nullopt, 0.0f, 10.0f, 10.0f},
        {"explosion2", "explosion2", 1.0f, 1.0f, std::nullopt, 9.0f},
        {"Explosion1", nullptr, std::nullopt, 0.0f, std::nullopt, std::nullopt},
        {"explosion", nullptr, std::nullopt, 0.0f, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events& e = SetPiece(c.name);
        // The script may destroy these objects during the loop. The Refs turn null then, while the
        // raw pointers in the fixture would be left pointing at nothing valid.
        const engine::Ref<engine::GameObject> parentRef = *parent;
        const engine::Ref<engine::GameObject> triggerRef = *trigger;
        // Stops a shake left from the case before, which would otherwise be counted as this case's
        // shake at 0 seconds.
        cameraAnimation->Stop();
        const double entered = Now();
        e.OnTriggerEnter(Body("Player"));
        if (c.clip != nullptr) {
            EXPECT_TRUE(parentAnimation->IsPlaying(c.clip));
        } else {
            EXPECT_FALSE(parentAnimation->IsPlaying());
        }
        std::optional<double> shook, parentGone, triggerGone;
        // Twelve seconds reach past the latest removal, at 10. The checks come before each frame,
        // so an effect caused by the entry itself is recorded at 0 seconds.
        while (Now() - entered < 12.0) {
            if (!shook && cameraAnimation->IsPlaying("CameraShake")) {
                shook = Now() - entered;
                // Read in the same pass in which the shake is first seen, since the clip is soon
                // over at speed 5.
                EXPECT_EQ(Shake().speed, c.shakeSpeed);
            }
            if (!parentGone && parentRef == nullptr) parentGone = Now() - entered;
            if (!triggerGone && triggerRef == nullptr) triggerGone = Now() - entered;
            Frames(1);
        }
        // Both sides must agree on whether there is a value before either is read. After this
        // assertion, a value in `shook` guarantees one in `shakeAt`, and the two checks below work
        // the same way.
        ASSERT_EQ(shook.has_value(), c.shakeAt.has_value());
        if (shook) {
            EXPECT_NEAR(*shook, *c.shakeAt, 2 * kStep);
        }
        ASSERT_EQ(parentGone.has_value(), c.parentGoneAt.has_value());
        if (parentGone) {
            EXPECT_NEAR(*parentGone, *c.parentGoneAt, 2 * kStep);
        }
        ASSERT_EQ(triggerGone.has_value(), c.triggerGoneAt.has_value());
        if (triggerGone) {
            EXPECT_NEAR(*triggerGone, *c.triggerGoneAt, 2 * kStep);
        }
        // Some cases leave the parent standing. It is destroyed here so that no earlier wreck
        // remains when the next case builds its own.
        if (parentRef != nullptr) world.Destroy(*parentRef);
        Frames(1);
    }
}

TEST_F(EventsTest, OnlyThePlayerStartsASetPiece) {
    events& e = SetPiece("explosion1");
    // The tag must match exactly: "Player1" and the lower-case "player" do not count as "Player".
    for (const char* tag : {"Untagged", "Player1", "kid1", "player"}) e.OnTriggerEnter(Body(tag));
    EXPECT_FALSE(parentAnimation->IsPlaying());
    EXPECT_FALSE(cameraAnimation->IsPlaying());
    // One second longer than the car explosion takes to remove its parent, so a removal started by
    // mistake would have happened.
    Seconds(6.0f);
    EXPECT_NE(parent, nullptr);
    EXPECT_TRUE(engine::Ref<engine::GameObject>(*parent) != nullptr);
}

TEST_F(EventsTest, ReenteringTheCarExplosionShakesAgainButTheCarGoesOnTheFirstTime) {
    events& e = SetPiece("explosion1");
    const engine::Ref<engine::GameObject> car = *parent;
    engine::Collider& player = Body("Player");
    const double first = Now();
    e.OnTriggerEnter(player);
    Seconds(0.1f);
    // After 0.1 s at speed 5 the clip stands near 0.5 s. The bound of 0.4 leaves room for one
    // frame, which moves the clip by about 0.083 s.
    ASSERT_GT(Shake().time, 0.4f) << "the shake runs at speed 5";
    // Setting the speed to 0 by hand means that a speed of 5 read below can only come from the
    // second entry.
    cameraAnimation->GetState("CameraShake")->speed = 0.0f;
    e.OnTriggerEnter(player);
    EXPECT_EQ(Shake().time, 0.0f) << "the shake starts over from its beginning";
    EXPECT_EQ(Shake().speed, 5.0f);
    const double gone = RunUntil([&] { return car == nullptr; }, 6.0f);
    // The second entry came 0.1 s after the first. Had it restarted the countdown, the car would
    // go at about 5.1 s, outside the tolerance of two frames (0.033 s).
    EXPECT_NEAR(gone - first, 5.0, 2 * kStep);
}

TEST_F(EventsTest, TheShakeNeedsAMainCameraWithTheClip) {
    // The camera keeps its clip and loses only its tag, so the tag alone decides that there is no
    // shake.
    camera.SetTag("Untagged");
    events& e = SetPiece("explosion1");
    e.OnTriggerEnter(Body("Player"));  // no main camera: the explosion runs without a shake
    EXPECT_TRUE(parentAnimation->IsPlaying("carexplosion"));
    EXPECT_FALSE(cameraAnimation->IsPlaying());
}

TEST_F(EventsTest, TheRopeBringsTheCreatureAndGoes) {
    engine::GameObject& creature = Inactive("Creature");
    const auto rope = [&](const char* name) -> helicopterrescue& {
        helicopterrescue& h = world.CreateObject(name).AddComponent<helicopterrescue>();
        h.Creature = creature;
        return h;
    };
    // Both ropes point at the same creature, so one look at it covers both of the refused entries
    // below.
    helicopterrescue& other = rope("rope");
    helicopterrescue& real = rope("helicopterrope");
    Frames(1);
    other.OnTriggerEnter(Body("Player"));
    real.OnTriggerEnter(Body("Untagged"));
    // Ten frames take about 0.167 s, longer than the 0.1 s after which a triggered rope
    // disappears.
    Frames(10);
    EXPECT_FALSE(creature.activeSelf()) << "another name or another body starts nothing";

    // Taken before the entry, because the rope destroys its own object and `real` must not be used
    // after that.
    const engine::Ref<engine::GameObject> realRef = real.gameObject();
    const double entered = Now();
    real.OnTriggerEnter(Body("Player"));
    EXPECT_TRUE(creature.activeSelf());
    const double gone = RunUntil([&] { return realRef == nullptr; }, 1.0f);
    EXPECT_NEAR(gone - entered, 0.1, 2 * kStep);
}

class CinematicTest : public EventsTest {
protected:
    CinematicTest() {
        input = &playerObject.AddComponent<player::InputControl>();
        fps = &playerObject.AddComponent<progress::FPSPlayer>();
        fps->bulletTimeSpeed = 0.3f;
        camera.AddComponent<player::CameraControl>().playerObj = playerObject;
        mover = &camera.AddComponent<player::MovePlayerAndCamera>();
        // The mover starts disabled, so finding it enabled later shows that the cinematic handed
        // it the view.
        mover->SetEnabled(false);

        helicopterSound = &helicopter.AddComponent<engine::AudioSource>();
        auto& heliAnimation = helicopter.AddComponent<engine::Animation>();
        heliAnimation.playAutomatically = false;
        heliAnimation.AddClip(Clip("Helicopterdown", 20.0f), "Helicopterdown");
        auto& barricadeAnimation = barricade.AddComponent<engine::Animation>();
        barricadeAnimation.playAutomatically = false;
        barricadeAnimation.AddClip(Clip("barricadeexplosiongolem", 20.0f), "barricadeexplosiongolem");

        // The cinematic object is inactive while its components are added and wired, so nothing
        // runs until a test activates it. That activation is the start of the sequence.
        ally = &cinematicObject.AddComponent<npc::AI>();
        cinematic = &cinematicObject.AddComponent<Cinematics>();
        cinematic->wallfire = wallfire;
        cinematic->cinematicgolem = golem;
        cinematic->Helicopter = helicopter;
        cinematic->barricadegolem = barricade;
        cinematic->controls = playerObject;
        cinematic->FPSCamera = camera;
        cinematic->Controlcanvas = canvas;
    }

    engine::GameObject& playerObject = world.CreateObject("Player");
    engine::GameObject& wallfire = Inactive("wallfire");
    engine::GameObject& golem = Inactive("cinematicgolem");
    engine::GameObject& helicopter = world.CreateObject("Helicopter");
    engine::GameObject& barricade = world.CreateObject("barricadegolem");
    engine::GameObject& canvas = world.CreateObject("Controlcanvas");
    engine::GameObject& cinematicObject = Inactive("Cinematic");
    player::InputControl* input = nullptr;
    progress::FPSPlayer* fps = nullptr;
    player::MovePlayerAndCamera* mover = nullptr;
    engine::AudioSource* helicopterSound = nullptr;
    npc::AI* ally = nullptr;
    Cinematics* cinematic = nullptr;
};

TEST_F(CinematicTest, ThePlayerHasNoControlForTenSecondsWhileTheHelicopterGoesDown) {
    Frames(1);
    const engine::Ref<engine::GameObject> barricadeRef = barricade;
    const engine::Ref<engine::GameObject> golemRef = golem;
    // The sequence is timed from its activation. Each check below compares against this moment, so
    // errors do not add up from step to step.
    const double start = Now();
    cinematicObject.SetActive(true);
    // These three checks run before any frame, so the opening steps must happen within SetActive
    // itself.
    EXPECT_TRUE(golem.activeSelf()) << "the cinematic's enemy is shown at once";
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_FALSE(input->enabled());

    // The limits are in game time. RunUntil allows ten times the usual number of frames, which
    // leaves room for slow motion at the speed of 0.3 set in the fixture.
    RunUntil([&] { return wallfire.activeSelf(); }, 5.0f);
    EXPECT_NEAR(Now() - start, 4.0, 2 * kStep);
    EXPECT_FALSE(helicopterSound->enabled());
    EXPECT_TRUE(helicopter.GetComponent<engine::Animation>()->IsPlaying("Helicopterdown"));
    EXPECT_TRUE(barricade.GetComponent<engine::Animation>()->IsPlaying("barricadeexplosiongolem"));
    EXPECT_TRUE(fps->bulletTimeActive) << "slow motion as the helicopter goes down";

    // The barricade goes 1.5 s after its explosion starts at 4 s, which makes 5.5 s in all.
    RunUntil([&] { return barricadeRef == nullptr; }, 2.0f);
    EXPECT_NEAR(Now() - start, 5.5, 2 * kStep);
    RunUntil([&] { return canvas.activeSelf(); }, 5.0f);
    EXPECT_NEAR(Now() - start, 10.0, 2 * kStep);
    EXPECT_TRUE(mover->enabled());
    EXPECT_FALSE(input->enabled()) << "the camera mover has the view for the last 0.1 s";

    // Control comes back in two steps: first the canvas and the camera mover at 10 s, then the
    // input at 10.1 s, when the mover is switched off again.
    RunUntil([&] { return input->enabled(); }, 1.0f);
    EXPECT_NEAR(Now() - start, 10.1, 2 * kStep);
    EXPECT_FALSE(mover->enabled());
    // The golem's removal needs a frame to complete before its Ref reads null.
    Frames(1);
    EXPECT_EQ(golemRef, nullptr);
    EXPECT_EQ(ally->factionNum, 4);
    EXPECT_TRUE(ally->followPlayer);
}

TEST_F(CinematicTest, AKeyHeldAsTheCinematicStartsIsLetGo) {
    engine::Input& keys = world.AddSubsystem<engine::Input>();
    keys.SetButton("Forward", true);
    // The input script picks up the button while frames run. The assertion that follows makes sure
    // the key really counts as held before the cinematic starts.
    Frames(3);
    ASSERT_TRUE(input->forwardHold);
    cinematicObject.SetActive(true);
    EXPECT_FALSE(input->forwardHold) << "a disabled input keeps its flags: the held key must go first";
    EXPECT_EQ(input->moveY, 0.0f);
    // The button itself is still down during these frames, so the flag stays false only because
    // the disabled script does not read it again.
    Frames(30);
    EXPECT_FALSE(input->forwardHold);
}

TEST_F(CinematicTest, EnablingTheCinematicAgainRunsItAgainFromTheStart) {
    Frames(1);
    cinematicObject.SetActive(true);
    RunUntil([&] { return input->enabled(); }, 12.0f);
    // Without control given back first, the later check for a disabled input would pass even if
    // the second start did nothing.
    ASSERT_TRUE(input->enabled());
    cinematicObject.SetActive(false);
    // The first run has already destroyed the barricade and the golem, so the second must get
    // through all its steps without them.
    cinematicObject.SetActive(true);
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(canvas.activeSelf());
    const double again = Now();
    RunUntil([&] { return input->enabled(); }, 12.0f);
    EXPECT_NEAR(Now() - again, 10.1, 2 * kStep);
}

TEST_F(CinematicTest, SwitchingTheCinematicOffStopsItWhereItIs) {
    Frames(1);
    cinematicObject.SetActive(true);
    // Two seconds in, the sequence is still inside its first wait, which ends at 4 s when the wall
    // fire appears.
    Seconds(2.0f);
    cinematicObject.SetActive(false);
    // Brings the total to 12 seconds, past the 10.1 s of a full run, so a sequence that kept going
    // would have finished.
    Seconds(10.0f);
    EXPECT_FALSE(wallfire.activeSelf());
    EXPECT_FALSE(input->enabled()) << "a stopped cinematic gives nothing back";
}

class TelevisionTest : public LevelFixture {
protected:
    TelevisionTest() {
        camera1 = &world.CreateObject("Camera1").AddComponent<engine::Camera>();
        camera1->targetTexture = "TV";
        listener = &camera1->gameObject().AddComponent<engine::AudioListener>();
        // Disabled at first, so that its being enabled later is the work of the script.
        listener->SetEnabled(false);
        camera2 = &world.CreateObject("Camera2").AddComponent<engine::Camera>();
        camera2->targetTexture = "TV";
        tvAnimation = &tv.AddComponent<engine::Animation>();
        tvAnimation->playAutomatically = false;
        // The clip lasts 3 seconds but the view returns after 1, so the script goes by its own
        // delay and not by the end of the clip.
        tvAnimation->AddClip(Clip("incamera", 3.0f), "incamera");
        back = &world.CreateObject("Back").AddComponent<cameramovements>();
        back->Camera1 = camera1;
        back->Camera2 = camera2;
        back->CameraTV = tv;
        back->Player = playerBody;
        back->FpsCamera = fpsCamera;
        back->Weapons = weapons;
        back->Cf2panel = panel;
        Frames(1);
    }
    engine::GameObject& tv = world.CreateObject("CameraTV");
    // The player, the camera, the weapons and the panel are all held back here, as they are while
    // the television has the view.
    engine::GameObject& playerBody = Inactive("Player");
    engine::GameObject& fpsCamera = Inactive("FpsCamera");
    engine::GameObject& weapons = Inactive("Weapons");
    engine::GameObject& panel = Inactive("Cf2panel");
    engine::Camera* camera1 = nullptr;
    engine::Camera* camera2 = nullptr;
    engine::AudioListener* listener = nullptr;
    engine::Animation* tvAnimation = nullptr;
    cameramovements* back = nullptr;
};

TEST_F(TelevisionTest, LeavingTheTelevisionGivesTheViewBackAfterOneSecond) {
    back->OnCamera();
    EXPECT_TRUE(tvAnimation->IsPlaying("incamera"));
    // Stops just short of the one-second delay to show that nothing is handed back early. The next
    // 0.2 s carry the test past it, to about 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(playerBody.activeSelf());
    EXPECT_EQ(camera1->targetTexture, "TV");
    Seconds(0.2f);
    for (const engine::GameObject* go : {&playerBody, &fpsCamera, &weapons, &panel}) {
        SCOPED_TRACE(go->name());
        EXPECT_TRUE(go->activeSelf());
    }
    EXPECT_EQ(camera1->targetTexture, "") << "both cameras draw to the screen again";
    EXPECT_EQ(camera2->targetTexture, "");
    EXPECT_TRUE(listener->enabled());
    EXPECT_FALSE(tv.activeSelf());
}

TEST_F(LevelFixture, TheNextButtonBecomesUsableOneSecondAfterEachShowing) {
    engine::GameObject& go = Inactive("Next");
    engine::Button& button = go.AddComponent<engine::Button>();
    go.AddComponent<activatenext>();
    // Two rounds show that the delay starts anew whenever the object is activated, not just the
    // first time.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Reset while the object is inactive. After the first round the script has left the button
        // usable, and the second would otherwise succeed at once.
        button.interactable = false;
        go.SetActive(true);
        const double shown = Now();
        RunUntil([&] { return button.interactable; }, 2.0f);
        EXPECT_NEAR(Now() - shown, 1.0, 2 * kStep);
        go.SetActive(false);
    }
}

TEST_F(LevelFixture, AnyBodyArmsTheEdgeClimbZone) {
    engine::GameObject& zoneObject = world.CreateObject("EdgeClimb");
    engine::BoxCollider& zone = zoneObject.AddComponent<engine::BoxCollider>();
    zone.isTrigger = true;
    zone.SetEnabled(false);
    auto& edge = zoneObject.AddComponent<player::EdgeClimbTrigger>();
    auto& arm = world.CreateObject("Arm").AddComponent<EdgeClimbTriggerActivate>();
    arm.triggerToActivate = zone;
    Frames(1);
    // The test does not assign `triggerCollider`, so the component must have found the collider on
    // its own object, even though that collider is disabled.
    EXPECT_EQ(edge.triggerCollider.get(), &zone) << "the zone knows its volume";
    engine::GameObject& crate = world.CreateObject("Crate");
    // The crate is given no tag, which shows that this trigger does not ask who enters.
    arm.OnTriggerEnter(crate.AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(zone.enabled());
}

TEST_F(LevelFixture, SwitchingTheBloomTwiceLeavesItAsItWas) {
    auto& bloom = world.CreateObject("Camera").AddComponent<effects::BloomEffect>();
    auto& hotel = world.CreateObject("Hotel").AddComponent<HotelController>();
    hotel.SwitchBloom();  // no bloom set: nothing to switch
    hotel.myBloomScript = bloom;
    // The bloom starts enabled, so the calls alternate from off to on, and each pair brings back
    // the starting state.
    for (bool expected : {false, true, false, true}) {
        hotel.SwitchBloom();
        EXPECT_EQ(bloom.enabled(), expected);
    }
}

class AmbushTest : public LevelFixture {
protected:
    AmbushTest() {
        // The held-back enemies are active at load, like every NPC the scene places.
        for (int i = 0; i < 2; ++i) npcs.push_back(&world.CreateObject("Zombie" + std::to_string(i)));
    }
    template <class Ambush>
    Ambush& Make() {
        Ambush& a = world.CreateObject("Ambush").AddComponent<Ambush>();
        // The list is set after the component is added, so the enemies are held back during the
        // frame below. The null entry sits in the middle so that the enemy behind it shows whether
        // the loop carries on.
        a.npcsToTrigger = {npcs[0], nullptr, npcs[1]};
        Frames(1);
        return a;
    }
    // AllOut(false) holds only if every enemy is inactive. It is not the opposite of AllOut(true):
    // with one in and one out, both are false.
    bool AllOut(bool out) const {
        return std::all_of(npcs.begin(), npcs.end(), [&](auto* n) { return n->activeSelf() == out; });
    }
    std::vector<engine::GameObject*> npcs;
};

TEST_F(AmbushTest, ATriggerReleasesItsEnemiesOnThePlayersFirstEntryAndGoes) {
    MonsterTrigger& ambush = Make<MonsterTrigger>();
    EXPECT_TRUE(AllOut(false)) << "held back from the start; the empty entry is skipped";
    engine::GameObject& crate = world.CreateObject("Crate");
    ambush.OnTriggerEnter(crate.AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(AllOut(false)) << "only the player springs it";
    // Taken before the player's entry, because the ambush destroys its own object and has to be
    // followed through a Ref.
    const engine::Ref<engine::GameObject> ref = ambush.gameObject();
    engine::GameObject& playerBody = world.CreateObject("Player");
    playerBody.SetTag("Player");
    ambush.OnTriggerEnter(playerBody.AddComponent<engine::CapsuleCollider>());
    EXPECT_TRUE(AllOut(true));
    Frames(1);
    EXPECT_EQ(ref, nullptr) << "the ambush comes once";
}

TEST_F(AmbushTest, AnItemTrapReleasesTheSameEnemiesAtEveryCall) {
    MonsterItemTrap& trap = Make<MonsterItemTrap>();
    EXPECT_TRUE(AllOut(false));
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        trap.ActivateObject();
        EXPECT_TRUE(AllOut(true));
        // Sends the enemies back, so the second call has to release them again and cannot pass on
        // the result of the first.
        for (auto* n : npcs) n->SetActive(false);
    }
    world.Destroy(*npcs[0]);
    Frames(1);
    trap.ActivateObject();  // one of them is gone: the other still comes
    // Only the second enemy is read. The first has been destroyed and its pointer in `npcs` is no
    // longer valid, so AllOut cannot be used here.
    EXPECT_TRUE(npcs[1]->activeSelf());
}

}  // namespace
}  // namespace level::test
