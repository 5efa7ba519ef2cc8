// The held weapon's own effects: the muzzle flash and its light after a shot, the weapon light and
// the one light key, and the shading of the weapon in shadow.
#include <gtest/gtest.h>

#include "engine/render/LightSwitch.h"
#include "game/weapons/EffectRecord.h"
#include "tests/game/weapons/HeldWeaponFixture.h"

namespace weapons::test {
namespace {

// Set as the world's deltaTime by the fixture and used for the expected fades. The tests call the
// weapon's steps themselves and run no world frames, so each fading call counts as one step of
// this length.
constexpr float kFrame = 0.02f;

/// A held weapon with a muzzle flash quad and a muzzle light.
class WeaponFlashTest : public HeldPlayer, public ::testing::Test {
protected:
    WeaponFlashTest() {
        flashRenderer = &flashObj.AddComponent<engine::Renderer>();
        // Flash and light both start switched off, so finding them on after ShotAt is the work of
        // MuzzFlash.
        flashRenderer->SetEnabled(false);
        muzzleLight = &lightObj.AddComponent<engine::Light>();
        muzzleLight->SetEnabled(false);
        weapon->muzzleFlash = flashObj.transform();
        weapon->muzzleLightObj = lightObj;
        world.time().deltaTime = world.time().smoothDeltaTime = kFrame;
        EffectRecord::SetRecording(true);
    }
    /// A shot at time t as the shot routine shows it.
    void ShotAt(float t) {
        At(t);
        // Set by hand because the shot routine that would do it is not run here, and before
        // MuzzFlash so that the effects belong to a shot at t.
        weapon->shootStartTime = t;
        weapon->MuzzFlash();
    }

    engine::GameObject& flashObj = world.CreateObject("Flash", &meshObj.transform());
    engine::GameObject& lightObj = world.CreateObject("MuzzleLight", &gunObj.transform());
    engine::Renderer* flashRenderer = nullptr;
    engine::Light* muzzleLight = nullptr;
};

TEST_F(WeaponFlashTest, MuzzleLightHoldsForItsDelayThenFadesOut) {
    ShotAt(1.0f);
    EXPECT_TRUE(muzzleLight->enabled());
    EXPECT_EQ(muzzleLight->intensity, 8.0f);
    // Frames of 0.02 s: full for 0.1 s, then 100 a second: off 0.08 s later.
    float offAt = -1.0f;
    for (int frame = 1; frame <= 20 && offAt < 0.0f; ++frame) {
        // Worked out from the frame number instead of summed, so that rounding does not build up
        // over the frames.
        const float t = 1.0f + kFrame * static_cast<float>(frame);
        At(t);
        weapon->FadeMuzzleFlash();
        // The frame at 1.1 s itself is left out, because rounding may put it on either side of the
        // end of the delay.
        if (t < 1.1f - 1e-4f) {
            EXPECT_EQ(muzzleLight->intensity, 8.0f) << "at " << t;
        }
        if (!muzzleLight->enabled()) offAt = t;
    }
    // The delay ends at 1.1 s and 8 / 100 = 0.08 s of fading follows, four frames of 2 each. One
    // frame of tolerance allows for the step in which the fade begins.
    EXPECT_NEAR(offAt, 1.18f, kFrame + 1e-4f);
    std::vector<std::string> kinds;
    for (const EffectEvent& e : EffectRecord::Events()) kinds.push_back(e.kind);
    // Comparing the whole list also checks that the light comes on before the flash, that each
    // event is recorded once, and that the flash's own fading records nothing.
    EXPECT_EQ(kinds, (std::vector<std::string>{"muzzle_light_on", "muzzle_flash", "muzzle_light_off"}));
}

TEST_F(WeaponFlashTest, FlashShowsAtARandomRollAndFadesAtItsRate) {
    ShotAt(1.0f);
    EXPECT_TRUE(flashRenderer->enabled());
    // Kept because it is rolled for each shot: the later checks compare against this value, not a
    // constant.
    const float alpha = weapon->muzzleFlashColor.a;
    EXPECT_GE(alpha, 0.4f);
    EXPECT_LE(alpha, 0.5f);
    EXPECT_EQ(flashRenderer->materials.front().GetColor("_TintColor").a, alpha);
    At(1.02f);
    weapon->FadeMuzzleFlash();
    // One step takes off 6.5 * 0.02 = 0.13.
    EXPECT_NEAR(weapon->muzzleFlashColor.a, alpha - 6.5f * kFrame, 1e-5f);
    // At most 0.37 is left, which three steps use up. The other calls show that the alpha stops at
    // exactly zero instead of going negative.
    for (int i = 0; i < 10; ++i) weapon->FadeMuzzleFlash();
    EXPECT_EQ(weapon->muzzleFlashColor.a, 0.0f);
    EXPECT_FALSE(flashRenderer->enabled()) << "hidden once the alpha is gone";
}

TEST_F(WeaponFlashTest, UnderWaterTheFlashTakesTheWaterColourAndNoLight) {
    // Breath and colour are set before the shot, since the flash's colour and the light are
    // decided in MuzzFlash.
    walker->holdingBreath = true;
    inventory->waterMuzzleFlashColor = engine::Color{0.2f, 0.4f, 0.9f, 1.0f};
    ShotAt(1.0f);
    EXPECT_FALSE(muzzleLight->enabled());
    EXPECT_EQ(weapon->muzzleFlashColor.r, 0.2f);
    EXPECT_EQ(weapon->muzzleFlashColor.b, 0.9f);
}

TEST_F(WeaponFlashTest, ThirdPersonHidesTheFlashAndLeavesTheLight) {
    ShotAt(1.0f);
    control->thirdPersonActive = true;
    // Well past 1.18 s, when the light would have gone out in first person, so its full 8 shows
    // that the fade was skipped and not merely pending.
    At(1.5f);
    weapon->FadeMuzzleFlash();
    EXPECT_FALSE(flashRenderer->enabled());
    EXPECT_EQ(muzzleLight->intensity, 8.0f) << "the light fades only in first person";
}

TEST_F(WeaponFlashTest, TheLightKeySwitchesTheWeaponLightAndKeepsTheFlashlightOff) {
    engine::GameObject& flashlightObj = world.CreateObject("Flashlight", &cameraObj.transform());
    engine::Light& flashlight = flashlightObj.AddComponent<engine::Light>();
    flashlightObj.AddComponent<engine::LightSwitch>();
    engine::GameObject& spotObj = world.CreateObject("Spot", &gunObj.transform());
    engine::GameObject& coneObj = world.CreateObject("Cone", &spotObj.transform());
    weapon->useLight = true;
    weapon->spot = &spotObj.AddComponent<engine::Light>();
    weapon->spot->SetEnabled(false);
    weapon->lightConeMesh = &coneObj.AddComponent<engine::Renderer>();
    weapon->lightConeMesh->SetEnabled(false);
    weapon->lightBaseObj = gunObj.transform();
    weapon->flipLightFacing = true;

    // The press stays set until it is cleared below, so every UpdateWeaponLight call up to then
    // counts as a new press and toggles the light.
    input->flashlightPress = true;
    weapon->UpdateAimRay();  // finds the player's parts, as the frame's first step does
    weapon->UpdateWeaponLight();
    // Comes after UpdateWeaponLight has dealt with the press, so that it has the last word on the
    // flashlight.
    weapon->HoldPlayerFlashlight();
    EXPECT_TRUE(weapon->lightOn);
    EXPECT_TRUE(weapon->spot->enabled());
    EXPECT_TRUE(weapon->lightConeMesh->enabled());
    EXPECT_FALSE(flashlight.enabled()) << "one key, one light: the weapon's";
    const engine::Vec3 facing = spotObj.transform().forward();
    EXPECT_NEAR(facing.z, -1.0f, 1e-5f) << "turned about the mount's up axis";

    weapon->UpdateWeaponLight();
    EXPECT_FALSE(weapon->lightOn);
    EXPECT_FALSE(weapon->spot->enabled());
    input->flashlightPress = false;
    weapon->UpdateWeaponLight();
    EXPECT_FALSE(weapon->lightOn) << "only a press switches";

    // A weapon without a light leaves the flashlight to its key.
    weapon->useLight = false;
    // Switched on by hand, so a call that still held the flashlight down would show.
    flashlight.SetEnabled(true);
    weapon->HoldPlayerFlashlight();
    EXPECT_TRUE(flashlight.enabled());
}

TEST_F(WeaponFlashTest, ShadingTintsTheWeaponsMaterialsInShadowAndBack) {
    engine::Renderer& body = meshObj.AddComponent<engine::Renderer>();
    body.materials.front().color = engine::Color{0.5f, 0.6f, 0.7f, 1.0f};
    weapon->materialList.push_back(WeaponBehavior::MaterialSlot{body, 0});
    weapon->shadeWeapon = true;
    // With manual shading the test sets shaded itself and needs no shadow in the scene.
    weapon->manualShadingMode = true;
    weapon->shaded = true;
    weapon->shadeColor = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    // 200 steps are 4 s, enough for the easing to come within 0.01 of the shade. Green ends at 0.6
    // * 0.5 = 0.3 because the tint is applied to the stored colour; multiplying the current one
    // each step would drive it to zero.
    for (int i = 0; i < 200; ++i) weapon->UpdateShading();
    EXPECT_NEAR(weapon->smoothedColor.r, 0.5f, 0.01f);
    EXPECT_NEAR(body.materials.front().GetColor("_Color").g, 0.3f, 0.01f) << "the material's own colour, tinted";
    weapon->shadeWeapon = false;
    // Turning shadeWeapon off has to clear shaded too, although manual mode is still on. The tint
    // then eases back and ends at exactly 1, so blue returns from about 0.35 to 0.7.
    for (int i = 0; i < 400; ++i) weapon->UpdateShading();
    EXPECT_FALSE(weapon->shaded);
    EXPECT_EQ(weapon->smoothedColor.r, 1.0f);
    EXPECT_NEAR(body.materials.front().GetColor("_Color").b, 0.7f, 1e-5f) << "back to the scene's colour";
}

}  // namespace
}  // namespace weapons::test
