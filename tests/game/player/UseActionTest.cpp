// The use action: the view ray reaches a usable collider within reach and sends it
// "PickUpItem" with the player's object; anything else in view, or out of reach, is left alone.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/UseAction.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/HealthPickup.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Casts the use ray from a camera at a medical kit and reads the outcome from the player's hit
// points. The constructor assembles player, camera and use action by hand, with the player's own
// behaviour switched off so that only the use action changes anything. KitAhead then places a
// tagged box in front of the camera, and Use reports whether something usable was reached.
class UseActionTest : public game::test::GameTest {
protected:
    UseActionTest() {
        // The player stays inactive until its components are attached and the two that should not
        // run are disabled, so activating it does not set them going.
        playerObj.SetActive(false);
        fps = &playerObj.AddComponent<progress::FPSPlayer>();
        fps->SetEnabled(false);
        cameraObj.AddComponent<engine::Camera>();
        cameraObj.AddComponent<CameraControl>().SetEnabled(false);
        use = &useObj.AddComponent<UseAction>();
        playerObj.SetActive(true);
        // Set after activation so that these values stand. 50 of 100 leaves room for healing to
        // show.
        fps->hitPoints = 50.0f;
        fps->maximumHitPoints = 100.0f;
    }
    /// A medical kit, a box 0.4 m wide, at a distance ahead of the camera.
    weapons::HealthPickup& KitAhead(float distance, const char* tag) {
        engine::GameObject& kit = world.CreateObject("Kit");
        kit.SetTag(tag);
        // The position is the centre of the box, so the face towards the camera is 0.2 m nearer: a
        // kit at 3 m begins at 2.8 m. The height of 1 matches the camera in the tests, so a level
        // ray meets it.
        kit.transform().SetPosition(engine::Vec3(0.0f, 1.0f, distance));
        kit.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f);
        auto& pickup = kit.AddComponent<weapons::HealthPickup>();
        // The frame lets the new kit start before a ray is cast at it.
        world.RunFrame(0.02f);
        return pickup;
    }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::GameObject& playerObj = world.CreateObject("Player");
    engine::GameObject& cameraObj = world.CreateObject("Main Camera", &playerObj.transform());
    engine::GameObject& useObj = world.CreateObject("UseAction", &playerObj.transform());
    progress::FPSPlayer* fps = nullptr;
    UseAction* use = nullptr;
};

TEST_F(UseActionTest, AUsablePickupInReachIsTakenByThePlayer) {
    cameraObj.transform().SetPosition(engine::Vec3(0.0f, 1.0f, 0.0f));
    KitAhead(2.0f, "Usable");
    EXPECT_TRUE(use->Use());
    // The kit adds 25 to the 50, which shows that the message reached the pickup with this
    // player's object.
    EXPECT_EQ(fps->hitPoints, 75.0f);
}

TEST_F(UseActionTest, WhatIsNotUsableOrOutOfReachIsLeftAlone) {
    struct Case {
        float distance;
        const char* tag;
    };
    // Each row fails one condition only: the first kit is near enough but lacks the tag, the
    // second has the tag but is too far away.
    for (const Case& c : {Case{2.0f, "Untagged"}, Case{3.0f, "Usable"}}) {
        cameraObj.transform().SetPosition(engine::Vec3(0.0f, 1.0f, 0.0f));
        engine::GameObject& kit = KitAhead(c.distance, c.tag).gameObject();
        EXPECT_FALSE(use->Use()) << c.tag << " at " << c.distance << " m";
        EXPECT_EQ(fps->hitPoints, 50.0f);
        // The kit is removed and a frame is run before the next row, otherwise the untagged box at
        // 2 m would stand in front of the one at 3 m and hide it from the ray.
        world.Destroy(kit);
        world.RunFrame(0.02f);
    }
}

}  // namespace
}  // namespace player
