// Renderers made of shapes: the scene-file form of the shapes (written back the same, as a
// headless report shows them), the materials they are drawn in, and their place among renderers.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/math/Rotation.h"
#include "engine/render/ShapeRenderer.h"
#include "tests/engine/render/FieldJson.h"

namespace engine {
namespace {

// The log is shared between tests, so it is cleared for each one. The constructor body runs after
// the members are initialised, so lines logged while the figure is being built are dropped too,
// and the problem counts cover only what the test itself does.
class ShapeRendererTest : public ::testing::Test {
protected:
    ShapeRendererTest() { Log::Clear(); }

    // The figure's object, switched off until its fields are read, as in a scene load.
    static GameObject& Inactive(GameObject& object) {
        // Handing the object back lets the figure be switched off inside its member initialiser,
        // before the next member adds the ShapeRenderer to it.
        object.SetActive(false);
        return object;
    }

    World world;
    GameObject& figure = Inactive(world.CreateObject("Figure"));
    ShapeRenderer& shapes = figure.AddComponent<ShapeRenderer>();
};

TEST_F(ShapeRendererTest, ShapesReadFromASceneFileAndWriteBackTheSame) {
    const Json fields = Json::parse(R"({
        "materials": [{"color": [0.3, 0.3, 0.35, 1]}, {"color": [0.8, 0.6, 0.5, 1], "pattern": "Checker",
                       "patternColor": [0, 0, 0, 1], "patternScale": 0.1}],
        "shapes": [
            {"shape": "Capsule", "position": [0, 0.9, 0], "size": [0.5, 1.8, 0.5]},
            {"shape": "Sphere", "position": [0, 1.75, 0], "size": [0.25, 0.375, 0.25], "material": 1},
            {"shape": "Cylinder", "position": [0.35, 1.2, 0], "rotation": [0, 0, 30], "size": [0.12, 0.7, 0.12]},
            {"shape": "Box"}
        ]})");
    // The fields are read while the figure is still inactive and it is activated afterwards, so
    // the component first becomes active with its materials and shapes in place.
    test::ReadFields(shapes, fields);
    figure.SetActive(true);
    ASSERT_EQ(shapes.shapes.size(), 4u);
    EXPECT_EQ(shapes.shapes[0].shape, ShapeKind::Capsule);
    EXPECT_EQ(shapes.shapes[1].material, 1);
    EXPECT_EQ(shapes.shapes[1].position, Vec3(0.0f, 1.75f, 0.0f));
    // Turning the up vector (0, 1, 0) by 30 degrees about z gives x = -sin 30 = -0.5 and y = cos
    // 30, about 0.866. The sign of x therefore fixes the direction of a positive roll.
    const Vec3 turned = math::Rotate(shapes.shapes[2].rotation, Vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(turned.x, -0.5f, 1e-5f) << "a roll of 30 degrees tips the arm's top to the left";
    EXPECT_EQ(shapes.shapes[3].size, Vec3(1.0f)) << "a shape left at its defaults is a metre box";
    EXPECT_EQ(shapes.shapes[3].material, 0);
    EXPECT_EQ(Log::ProblemCount(), 0u);

    Json written = test::WriteFields(shapes);
    EXPECT_NEAR(written["shapes"][2]["rotation"][2].get<float>(), 30.0f, 1e-3f);
    written["shapes"][2]["rotation"] = Json::array({0, 0, 30});
    const Json reread = written;
    test::ReadFields(shapes, reread);
    EXPECT_EQ(test::WriteFields(shapes), written) << "a report's shapes read back as the same group";
    // The file gave the sphere no rotation, yet it is written out as zeros. Its other numbers,
    // such as 1.75 and 0.375, are exact in binary, so they survive being stored as floats and can
    // be compared without a tolerance.
    EXPECT_EQ(written["shapes"][1], Json::parse(R"({"shape": "Sphere", "position": [0, 1.75, 0], "rotation": [0, 0, 0],
        "size": [0.25, 0.375, 0.25], "material": 1})"));
}

TEST_F(ShapeRendererTest, GameCodeFindsItAsTheObjectsRenderer) {
    figure.SetActive(true);
    EXPECT_EQ(figure.GetComponent<Renderer>(), &shapes) << "game code finds it as the object's renderer";
    // The component is asked for by its base type and must be listed once, not once for each type
    // it belongs to.
    EXPECT_EQ(world.FindObjectsOfType<Renderer>().size(), 1u);
    EXPECT_NE(TypeOf<ShapeRenderer>().FindField("materials"), nullptr) << "it has a renderer's fields";
}

TEST_F(ShapeRendererTest, AMaterialIndexOutsideTheListIsAWarningAndTheShapeTakesTheFirst) {
    // With two materials the valid indices are 0 and 1. The three shapes cover a valid index, one
    // just past the end (2) and a negative one (-1); the last two both fall back to the first
    // material.
    shapes.materials = {Material{}, Material{}};
    shapes.materials[1].color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    shapes.shapes.resize(3);
    shapes.shapes[0].material = 1;
    shapes.shapes[1].material = 2;
    shapes.shapes[2].material = -1;
    figure.SetActive(true);
    EXPECT_EQ(shapes.MaterialOf(shapes.shapes[0]), &shapes.materials[1]);
    EXPECT_EQ(shapes.MaterialOf(shapes.shapes[1]), &shapes.materials[0]);
    EXPECT_EQ(shapes.MaterialOf(shapes.shapes[2]), &shapes.materials[0]);
    // Activation and the three lookups together leave two lines: none for the shape with a valid
    // index, and no repeats for the others.
    ASSERT_EQ(Log::ProblemCount(), 2u) << "one line for each shape that names no material";
    // The message counts shapes from zero but gives the materials as a total, so the second shape
    // is "shape 1" and "has 2" is the length of the list.
    EXPECT_NE(Log::Lines()[0].text.find("shape 1 of the shape renderer on \"Figure\" names material 2, but it has 2"),
              std::string::npos)
        << Log::Lines()[0].text;

    // MaterialOf returns a pointer into the materials list, so pointers obtained earlier are
    // invalid once it is cleared. With the list empty there is no first material to fall back to,
    // and the result is null.
    shapes.materials.clear();
    EXPECT_EQ(shapes.MaterialOf(shapes.shapes[0]), nullptr) << "no materials: nothing to draw it in";
}

TEST_F(ShapeRendererTest, ABadShapeInASceneFileSaysWhatIsWrong) {
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"shapes": [{"shape": "Cone"}]})", "shape"},
        {R"({"shapes": [{"size": [1, 2]}]})", "size: expected [x, y, z]"},
        {R"({"shapes": [{"material": 0.5}]})", "material: expected a whole number"},
        {R"({"shapes": [{"offset": [0, 1, 0]}]})", "unknown member \"offset\""},
        {R"({"shapes": {"shape": "Box"}})", "expected a list"},
    };
    // The figure stays inactive throughout, so these errors come from reading alone. A material of
    // 0.5 is refused rather than cut down to 0, and a single shape object is not accepted in place
    // of a list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            test::ReadFields(shapes, Json::parse(c.json));
            ADD_FAILURE() << "read without an error";
        } catch (const FieldError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
        }
    }
}

}  // namespace
}  // namespace engine
