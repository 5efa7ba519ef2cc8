// Materials' surface patterns in scene files: a pattern by name with its colour and size, plain
// when left out, and a name that is no pattern is an error that lists them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/render/Render.h"
#include "tests/engine/render/FieldJson.h"

namespace engine {
namespace {

TEST(MaterialPatternTest, APatternIsReadByNameWithItsColourAndSize) {
    World world;
    Renderer& floor = world.CreateObject("Floor").AddComponent<Renderer>();
    test::ReadFields(floor, Json::parse(R"({"materials": [
        {"color": [0.5, 0.3, 0.2, 1], "pattern": "Planks", "patternColor": [0.2, 0.1, 0.05, 1], "patternScale": 0.25},
        {"color": [0.8, 0.8, 0.8, 1]}]})"));
    ASSERT_EQ(floor.materials.size(), 2u);
    EXPECT_EQ(floor.materials[0].pattern, MaterialPattern::Planks);
    EXPECT_EQ(floor.materials[0].patternColor, (Color{0.2f, 0.1f, 0.05f, 1.0f}));
    EXPECT_EQ(floor.materials[0].patternScale, 0.25f);
    EXPECT_EQ(floor.materials[1].pattern, MaterialPattern::None) << "plain unless the file names a pattern";
    EXPECT_EQ(floor.materials[1].patternScale, 1.0f);
    EXPECT_EQ(test::WriteFields(floor)["materials"][0]["pattern"], "Planks");

    try {
        test::ReadFields(floor, Json::parse(R"({"materials": [{"pattern": "Polka"}]})"));
        ADD_FAILURE() << "an unknown pattern was read";
    } catch (const FieldError& e) {
        EXPECT_NE(e.message.find("pattern"), std::string::npos) << e.message;
        EXPECT_NE(e.message.find("Checker"), std::string::npos) << "the error lists the patterns: " << e.message;
    }
}

}  // namespace
}  // namespace engine
