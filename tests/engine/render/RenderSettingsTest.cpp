// A scene's ambient light, sky and fog: which RenderSettings is the scene's, and the scene-file
// form of its fields.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/render/FieldJson.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, TheFirstEnabledSettingsOnAnActiveObjectAreTheScenes) {
    World world;
    EXPECT_EQ(RenderSettings::Find(world), nullptr) << "a scene without settings has none";

    // The two unusable settings are created before any usable one. A lookup that missed the active
    // check or the enabled check would return one of them here instead of null, and would also
    // fail the comparison with the first usable settings below.
    GameObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<RenderSettings>();
    hidden.SetActive(false);
    world.CreateObject("Switched off").AddComponent<RenderSettings>().SetEnabled(false);
    EXPECT_EQ(RenderSettings::Find(world), nullptr) << "neither an inactive object's nor a disabled one";

    // Both of these settings qualify, so comparing addresses shows that the one created earlier
    // wins, not merely that some usable one is found.
    auto& first = world.CreateObject("Level").AddComponent<RenderSettings>();
    world.CreateObject("Later").AddComponent<RenderSettings>();
    EXPECT_EQ(RenderSettings::Find(world), &first);
}

TEST(RenderSettingsTest, SceneFilesSetTheAmbientLightSkyAndFog) {
    World world;
    auto& settings = world.CreateObject("Level").AddComponent<RenderSettings>();
    EXPECT_FALSE(settings.fog) << "no fog unless the scene asks for it";
    // The fields go through the component type's field table by name, so a key the type lacks
    // would throw and fail the test. Fields absent from the JSON keep their values.
    test::ReadFields(settings, Json::parse(R"({"ambientLight": [0.1, 0.1, 0.2, 1], "skyColor": [0, 0, 0.1, 1],
        "fog": true, "fogColor": [0.2, 0.2, 0.3, 1], "fogStartDistance": 4, "fogEndDistance": 30})"));
    EXPECT_EQ(settings.ambientLight, (Color{0.1f, 0.1f, 0.2f, 1.0f}));
    EXPECT_EQ(settings.skyColor, (Color{0.0f, 0.0f, 0.1f, 1.0f}));
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogColor, (Color{0.2f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(settings.fogStartDistance, 4.0f);
    EXPECT_EQ(settings.fogEndDistance, 30.0f);

    // The field's own reader supplies only the text after the colon, and ReadFields puts "fog: "
    // in front of it. A number is refused rather than taken as true when it is not zero.
    try {
        test::ReadFields(settings, Json::parse(R"({"fog": 1})"));
        ADD_FAILURE() << "a number read as the fog switch";
    } catch (const FieldError& e) {
        EXPECT_NE(e.message.find("fog: expected true or false"), std::string::npos) << e.message;
    }
}

}  // namespace
}  // namespace engine
