// Lightning in the window: a light with a sky glow raises the sky and the distance fog by its
// share of its light while it is on. Driven by the game's lightning, the sky stays dark until the
// minute mark, is brighter on every frame of the flash, by the flash's own intensity, and is dark
// again once the flash is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/desktop/SceneView.h"
#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "game/level/thunder.h"
#include "tests/support/GameTest.h"

namespace desktop {
namespace {

using engine::Vec3;

class LightningSkyTest : public game::test::GameTest {
protected:
    LightningSkyTest() {
        engine::RenderSettings& settings = world.CreateObject("Level").AddComponent<engine::RenderSettings>();
        settings.skyColor = {0.02f, 0.02f, 0.04f, 1.0f};
        settings.fog = true;
        settings.fogColor = {0.04f, 0.035f, 0.06f, 1.0f};
        light.type = engine::LightType::Directional;
        light.color = {0.75f, 0.8f, 1.0f, 1.0f};
        light.skyGlow = 0.04f;
        light.SetEnabled(false);
    }
    double Now() const { return world.time().timeAsDouble; }
    Vec3 Sky() const {
        const engine::Color sky = LookOf(world).sky;
        return {sky.r, sky.g, sky.b};
    }

    engine::World world;
    engine::Light& light = world.CreateObject("Lightning").AddComponent<engine::Light>();
};

TEST_F(LightningSkyTest, TheSkyAndFogLightUpForTheFlashAndGoBackAfter) {
    const SceneLook dark = LookOf(world);
    level::thunder& bolt = light.gameObject().AddComponent<level::thunder>();
    bolt.minIntensity = 0.0f;
    bolt.maxIntensity = 14.0f;
    const Vec3 darkSky{dark.sky.r, dark.sky.g, dark.sky.b};

    int litBefore = 0;
    while (Now() < 59.9) {
        world.RunFrame(1.0f / 60.0f);
        if (Sky() != darkSky) ++litBefore;
    }
    EXPECT_EQ(litBefore, 0) << "no flash before the first minute mark";

    // From the mark until the flash is over (it lasts while the noise keeps it at 6 or more).
    std::vector<double> flash;
    while ((Now() < 60.5 || light.enabled()) && Now() < 90.0) {
        world.RunFrame(1.0f / 60.0f);
        const SceneLook look = LookOf(world);
        if (!light.enabled()) {
            EXPECT_EQ(Sky(), darkSky) << "at " << Now() << " s, with the light off";
            EXPECT_EQ(look.fogColor, dark.fogColor);
            continue;
        }
        flash.push_back(Now());
        const Vec3 glow = Vec3(0.75f, 0.8f, 1.0f) * (0.04f * light.intensity);
        EXPECT_GE(light.intensity, level::thunder::kFlashThreshold);
        EXPECT_NEAR(look.sky.r, std::min(darkSky.x + glow.x, 1.0f), 1e-5f) << "at " << Now() << " s";
        EXPECT_NEAR(look.sky.b, std::min(darkSky.z + glow.z, 1.0f), 1e-5f);
        EXPECT_NEAR(look.fogColor.y, std::min(dark.fogColor.y + glow.y, 1.0f), 1e-5f) << "the air far off too";
    }
    ASSERT_FALSE(flash.empty()) << "the lightning flashed at the mark";
    EXPECT_NEAR(flash.front(), 60.0, 1.5 / 60.0);
    EXPECT_FALSE(light.enabled());
    EXPECT_EQ(Sky(), darkSky) << "dark again after the flash";
}

}  // namespace
}  // namespace desktop
