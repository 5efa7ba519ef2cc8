// The clips of every scene of the table: each track of a clip an object can play names a part
// that object has; the weapons' models and the player's camera have the clips the weapon code
// plays on them by name (a missing one plays nothing, silently); every sound a source holds has
// the samples sounds.json renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/content/ContentWorld.h"

namespace content_test {
namespace {

using Clips = EachScene;

TEST_P(Clips, EveryTrackAnimatesAPartItsObjectHas) {
    ASSERT_TRUE(Load(GetParam()));
    for (const engine::Animation* animation : AllInScene<engine::Animation>(world)) {
        const engine::Transform& self = animation->transform();
        for (const auto& state : animation->states()) {
            for (const engine::TransformTrack& track : state->clip->tracks) {
                if (track.path.empty()) continue;
                EXPECT_NE(self.Find(track.path), nullptr)
                    << state->clip->name << " on " << PathOf(animation->gameObject()) << " moves \"" << track.path
                    << "\", which that object does not have";
            }
        }
    }
}

/// The clip names a weapon's model is played with, from the weapon's own settings.
std::vector<std::string> ModelClips(const weapons::WeaponBehavior& weapon) {
    std::vector<std::string> clips = {"Ready"};
    if (weapon.unarmed) return clips;
    if (weapon.meleeSwingDelay > 0.0f) {
        clips.insert(clips.end(), {"MeleeSwingLeft", "MeleeSwingRight"});
    } else if (weapon.fireOnRelease) {
        clips.insert(clips.end(), {"Pull", "Fire"});
    } else {
        clips.push_back("Reload");
        // A weapon loaded a shell at a time goes back to its rest pose when the loading stops.
        if (std::min(weapon.bulletsToReload, weapon.bulletsPerClip) != weapon.bulletsPerClip) clips.push_back("Neutral");
    }
    if (weapon.offhandMeleeAttack) clips.push_back("Melee");
    return clips;
}

/// The camera clip a weapon's reload plays.
std::string CameraReloadClip(const weapons::WeaponBehavior& weapon) {
    if (std::min(weapon.bulletsToReload, weapon.bulletsPerClip) != weapon.bulletsPerClip) return "CameraReloadSingle";
    if (weapon.PistolSprintAnim) return "CameraReloadPistol";
    return weapon.weaponNumber >= 5 && weapon.weaponNumber <= 7 ? "CameraReloadAK47" : "CameraReloadMP5";
}

TEST_P(Clips, WeaponsAndTheCameraHaveTheClipsTheWeaponsPlay) {
    ASSERT_TRUE(Load(GetParam()));
    const std::vector<weapons::WeaponBehavior*> held = AllInScene<weapons::WeaponBehavior>(world);
    if (held.empty()) GTEST_SKIP() << "no weapons in this scene";
    for (const weapons::WeaponBehavior* weapon : held) {
        const std::string name = PathOf(weapon->gameObject());
        ASSERT_NE(weapon->weaponMesh.get(), nullptr) << name;
        const auto* model = weapon->weaponMesh->GetComponent<engine::Animation>();
        ASSERT_NE(model, nullptr) << name << ": a model without clips";
        for (const std::string& clip : ModelClips(*weapon)) {
            EXPECT_TRUE(model->HasClip(clip)) << name << ": its model has no clip " << clip;
        }
        // The weapons are held under the player's camera, which plays the camera clips.
        const engine::Transform* camera = weapon->transform().parent();
        while (camera != nullptr && camera->gameObject().name() != "Main Camera") camera = camera->parent();
        ASSERT_NE(camera, nullptr) << name << " is not held under a camera";
        const auto* cameraClips = camera->gameObject().GetComponent<engine::Animation>();
        ASSERT_NE(cameraClips, nullptr) << "the player's camera has no clips";
        std::vector<std::string> played = {"CameraSwitch", "CameraJump", "CameraLand"};
        if (weapon->meleeSwingDelay > 0.0f) played.insert(played.end(), {"CameraMeleeSwingLeft", "CameraMeleeSwingRight"});
        if (!weapon->unarmed && weapon->meleeSwingDelay <= 0.0f && !weapon->fireOnRelease) {
            played.push_back(CameraReloadClip(*weapon));
        }
        for (const std::string& clip : played) {
            EXPECT_TRUE(cameraClips->HasClip(clip)) << name << " plays " << clip << ", which the camera does not have";
        }
    }
}

TEST_P(Clips, EverySoundASourceHoldsHasItsSamples) {
    ASSERT_TRUE(Load(GetParam()));
    for (const engine::AudioSource* source : AllInScene<engine::AudioSource>(world)) {
        if (source->clip == nullptr) continue;
        EXPECT_FALSE(source->clip->samples.empty())
            << PathOf(source->gameObject()) << " holds " << source->clip->name << ", which no recipe renders";
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, Clips, ::testing::ValuesIn(TableScenes()), SceneTestName);

}  // namespace
}  // namespace content_test
