// The player's parts found in one place, on the real player template as a play scene builds it:
// every part is the component the template puts there, from any object of the player and from
// the scene; an object outside the player has no parts; the current weapon follows the switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Footsteps.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/PlayerParts.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace player {
namespace {

// Builds the House scene from the real content and compares what PlayerParts returns with
// components looked up directly on the template's objects. SetUp loads the content, registers its
// scenes, enters the level and runs one frame; a test then resolves the parts from an object with
// Of or from the scene with InScene. Expected values come from At, which walks the hierarchy by
// path, so renaming an object in the template breaks these tests even when the lookup still works.
class PlayerPartsTest : public game::test::GameTest {
protected:
    void SetUp() override {
        // Load and CheckScene give a result that converts to true on a problem, hence
        // ASSERT_FALSE, while LoadSceneNow returns true on success. A fatal failure here keeps the
        // test body from running on a half-built level.
        ASSERT_FALSE(content.Load());
        // Registration has to come before LoadSceneNow, which asks the world for the scene by
        // name.
        content.RegisterScenes(world);
        ASSERT_FALSE(content.CheckScene("House"));
        ASSERT_TRUE(world.LoadSceneNow("House"));
        world.RunFrame(1.0f / 60.0f);
    }
    engine::GameObject& At(const std::string& path) {
        // Paths are relative to the Player object, so "Main Camera/Weapons" leaves out the root's
        // own name.
        engine::Transform* found = world.Find("Player")->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    }

    engine::World world;
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

TEST_F(PlayerPartsTest, EveryPartIsTheTemplatesOwnFromAnyObjectOfThePlayer) {
    engine::GameObject* root = world.Find("Player");
    ASSERT_NE(root, nullptr);
    engine::GameObject& camera = At("Main Camera");
    engine::GameObject& holder = At("Main Camera/Weapons");
    // The starting points cover the root itself, two objects that carry parts, a mesh deep below a
    // weapon, and a HUD element on another branch. All five must lead up to the same root and from
    // there to the same parts.
    for (engine::GameObject* from : {root, &camera, &holder, &At("Main Camera/Weapons/MP5/Mesh"), &At("HUD/Health")}) {
        SCOPED_TRACE(from->name());
        const PlayerParts parts = PlayerParts::Of(*from);
        ASSERT_TRUE(parts);
        // Pointers are compared, not values, so an equal-looking component on another object would
        // fail.
        EXPECT_EQ(parts.playerObj.get(), root);
        EXPECT_EQ(parts.cameraObj.get(), &camera);
        EXPECT_EQ(parts.weaponObj.get(), &holder);
        EXPECT_EQ(parts.health.get(), root->GetComponent<progress::FPSPlayer>());
        EXPECT_EQ(parts.input.get(), root->GetComponent<InputControl>());
        EXPECT_EQ(parts.walker.get(), root->GetComponent<FPSRigidBodyWalker>());
        EXPECT_EQ(parts.sights.get(), root->GetComponent<Ironsights>());
        EXPECT_EQ(parts.footsteps.get(), root->GetComponent<Footsteps>());
        EXPECT_EQ(parts.capsule.get(), root->GetComponent<engine::CapsuleCollider>());
        EXPECT_EQ(parts.cameraControl.get(), camera.GetComponent<CameraControl>());
        EXPECT_EQ(parts.mouseLook.get(), camera.GetComponent<SmoothMouseLook>());
        EXPECT_EQ(parts.inventory.get(), holder.GetComponent<weapons::PlayerWeapons>());
        // The equalities above would also hold if both sides were null, as when the template lacks
        // a component. This loop rules that out for the parts it lists; the casts to const void*
        // only give the different types one common list type.
        for (const void* part : {static_cast<const void*>(parts.health.get()), static_cast<const void*>(parts.input.get()),
                                 static_cast<const void*>(parts.walker.get()), static_cast<const void*>(parts.sights.get()),
                                 static_cast<const void*>(parts.cameraControl.get()),
                                 static_cast<const void*>(parts.mouseLook.get()),
                                 static_cast<const void*>(parts.inventory.get())}) {
            EXPECT_NE(part, nullptr);
        }
    }
    const PlayerParts scene = PlayerParts::InScene();
    EXPECT_EQ(scene.playerObj.get(), root);
    EXPECT_EQ(scene.inventory.get(), holder.GetComponent<weapons::PlayerWeapons>());
    // An object outside the player gives a result that converts to false, so callers can test the
    // whole set at once before using a part.
    EXPECT_FALSE(PlayerParts::Of(*world.Find("LevelFlow"))) << "the level controller is no part of the player";
}

TEST_F(PlayerPartsTest, TheCurrentWeaponIsTheOneInHand) {
    const PlayerParts parts = PlayerParts::InScene();
    ASSERT_NE(parts.inventory.get(), nullptr);
    // The parts were gathered once at the top, yet the answer changes after the switch below:
    // currentWeapon looks at the inventory when called and keeps no weapon from the time of
    // gathering.
    EXPECT_EQ(parts.currentWeapon(), At("Main Camera/Weapons/Knife").GetComponent<weapons::WeaponBehavior>())
        << "a fresh store's hand-out gives the knife, the first weapon";
    // Slot 4 holds the MP5 in this template. No frame runs before the next check, so the selection
    // has to be complete when the call returns.
    parts.inventory->StartSelect(4, false, false);
    EXPECT_EQ(parts.currentWeapon(), At("Main Camera/Weapons/MP5").GetComponent<weapons::WeaponBehavior>())
        << "within the level's first seconds the switch is immediate";
}

}  // namespace
}  // namespace player
