// The look of the five play scenes as their content sets it: each has its own ambient light and
// fog, lights of its own, a patterned floor and walls in colours no other scene shares, props that
// keep clear of the walk the runner scenarios take, and the player's flashlight on the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/physics/Physics.h"
#include "engine/render/LightSwitch.h"
#include "engine/render/Render.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/GameTest.h"

namespace {

const std::vector<std::string> kPlayScenes{"House", "Office", "Supermarket", "Cafeteria", "Gallery"};

class PlaySceneLook : public game::test::GameTest {
protected:
    // Loads a play scene of the game's content; false (with the reason) when it cannot.
    ::testing::AssertionResult Load(engine::World& world, const std::string& scene) {
        if (auto error = content.Load()) return ::testing::AssertionFailure() << error->Describe();
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) return ::testing::AssertionFailure() << error->Describe();
        if (!world.LoadSceneNow(scene)) return ::testing::AssertionFailure() << "cannot load " << scene;
        return ::testing::AssertionSuccess();
    }

    // The first material of the renderer on the object at this path.
    static engine::Material MaterialAt(const engine::World& world, const char* path) {
        const engine::GameObject* object = engine::io::FindByPath(world, path);
        if (object == nullptr) return {};
        const auto* renderer = object->GetComponent<engine::Renderer>();
        return renderer == nullptr || renderer->materials.empty() ? engine::Material{} : renderer->materials.front();
    }

    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

float Apart(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(PlaySceneLook, EachSceneHasItsOwnLightFogFloorAndWalls) {
    struct Look {
        engine::Color floor, wall, ambient, fog;
    };
    std::vector<Look> looks;
    for (const std::string& scene : kPlayScenes) {
        SCOPED_TRACE(scene);
        engine::World world;
        ASSERT_TRUE(Load(world, scene));
        const engine::RenderSettings* settings = engine::RenderSettings::Find(world);
        ASSERT_NE(settings, nullptr) << "the scene sets its ambient light and fog";
        EXPECT_TRUE(settings->fog);
        EXPECT_LT(settings->fogStartDistance, settings->fogEndDistance);
        // Lights of the scene itself, besides the player's flashlight.
        std::size_t lights = 0;
        for (const engine::Light* light : world.FindObjectsOfType<engine::Light>()) {
            if (light->gameObject().name() != "Flashlight" && light->enabled()) ++lights;
        }
        EXPECT_GE(lights, 2u);

        const engine::Material floor = MaterialAt(world, "Level/Floor");
        const engine::Material wall = MaterialAt(world, "Level/WallNorth");
        EXPECT_NE(floor.pattern, engine::MaterialPattern::None) << "walking over the floor shows movement";
        EXPECT_GT(floor.patternScale, 0.0f);
        for (const char* other : {"Level/WallSouth", "Level/WallEast", "Level/WallWest"}) {
            EXPECT_EQ(MaterialAt(world, other).color, wall.color) << other;
        }
        looks.push_back({floor.color, wall.color, settings->ambientLight, settings->fogColor});
    }
    ASSERT_EQ(looks.size(), kPlayScenes.size());
    for (std::size_t a = 0; a < looks.size(); ++a) {
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            SCOPED_TRACE(kPlayScenes[a] + " and " + kPlayScenes[b]);
            EXPECT_GT(Apart(looks[a].floor, looks[b].floor), 0.1f) << "floors of their own colour";
            EXPECT_GT(Apart(looks[a].wall, looks[b].wall), 0.1f) << "walls of their own colour";
            EXPECT_GT(Apart(looks[a].ambient, looks[b].ambient) + Apart(looks[a].fog, looks[b].fog), 0.05f)
                << "light and air of their own";
        }
    }
}

TEST_F(PlaySceneLook, PropsKeepClearOfTheWalkFromTheStart) {
    // The runner scenarios walk and sprint from the start at the origin straight along +z to the
    // far wall; the player's capsule is a metre wide.
    const engine::Vec3 walkLow{-1.0f, 0.05f, -1.0f}, walkHigh{1.0f, 2.0f, 49.0f};
    for (const std::string& scene : kPlayScenes) {
        SCOPED_TRACE(scene);
        engine::World world;
        ASSERT_TRUE(Load(world, scene));
        for (const engine::BoxCollider* box : world.FindObjectsOfType<engine::BoxCollider>()) {
            const engine::GameObject& object = box->gameObject();
            const engine::Transform* parent = object.transform().parent();
            if (parent == nullptr || parent->gameObject().name() != "Level") continue;
            // The props are not turned: their box's corners bound them.
            const engine::Vec3 low = object.transform().TransformPoint(box->center - 0.5f * box->size);
            const engine::Vec3 high = object.transform().TransformPoint(box->center + 0.5f * box->size);
            const bool overlaps = low.x < walkHigh.x && high.x > walkLow.x && low.y < walkHigh.y &&
                                  high.y > walkLow.y && low.z < walkHigh.z && high.z > walkLow.z;
            EXPECT_FALSE(overlaps) << object.name() << " stands in the walk";
        }
    }
}

TEST_F(PlaySceneLook, ThePlayersFlashlightShinesFromTheViewAndItsButtonSwitchesIt) {
    engine::World world;
    ASSERT_TRUE(Load(world, "House"));
    const engine::GameObject* flashlight = engine::io::FindByPath(world, "Player/Main Camera/Flashlight");
    ASSERT_NE(flashlight, nullptr);
    const auto* light = flashlight->GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, engine::LightType::Spot);
    EXPECT_TRUE(light->enabled()) << "the level starts with the flashlight on";
    EXPECT_GT(light->range, 10.0f);
    const auto* lightSwitch = flashlight->GetComponent<engine::LightSwitch>();
    ASSERT_NE(lightSwitch, nullptr);
    EXPECT_EQ(lightSwitch->button, "Toggle Flashlight");
    const engine::Vec3 ahead = flashlight->transform().forward();
    EXPECT_GT(ahead.z, 0.95f) << "it shines where the player looks, a little down";
    EXPECT_LT(ahead.y, 0.0f);
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

}  // namespace
