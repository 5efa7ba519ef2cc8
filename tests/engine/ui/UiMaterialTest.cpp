// A UiMaterial on a UI element's object: every draw of that element carries its shader and
// inputs to the front end, after the element's modifiers ran; without one, or switched off, the
// element is drawn plainly.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VertexStream.h"

namespace engine {
namespace {

// Lays out a small canvas and checks which draws carry a material's shader. The fixture holds a
// button with its own text and a separate plain label, which serves as the control. The test
// changes the material and calls LayOutUi again after each change, because a frame already
// returned is not what it checks next. DrawsOf then picks one object's draws out of the new frame.
class UiMaterialTest : public ::testing::Test {
protected:
    UiMaterialTest() {
        GameObject& canvas = world.CreateObject("Canvas");
        canvas.SetLayer(kUiLayer);
        button = &world.CreateObject("Start", &canvas.transform());
        button->AddComponent<Button>();
        button->AddComponent<Text>().text = "开始";
        plain = &world.CreateObject("Label", &canvas.transform());
        plain->AddComponent<Text>().text = "plain";
    }
    // Matches by object identity, not by name. The pointers lead into frame.draws, so the frame
    // must outlive the result; callers keep it in a named local.
    std::vector<const UiDraw*> DrawsOf(const UiFrame& frame, const GameObject& object) {
        std::vector<const UiDraw*> out;
        for (const UiDraw& draw : frame.draws) {
            if (draw.object.get() == &object) out.push_back(&draw);
        }
        return out;
    }
    World world;
    GameObject* button = nullptr;
    GameObject* plain = nullptr;
};

TEST_F(UiMaterialTest, EveryDrawOfTheElementCarriesItsShaderAndInputs) {
    auto& material = button->AddComponent<UiMaterial>();
    material.shader = "Glow";
    material.properties.SetFloat("_Width", 2.0f);
    const UiFrame frame = LayOutUi(world, ScreenContext());
    const auto drawn = DrawsOf(frame, *button);
    ASSERT_EQ(drawn.size(), 2u) << "the face and the text";
    for (const UiDraw* draw : drawn) {
        EXPECT_EQ(draw->shader, "Glow");
        EXPECT_EQ(draw->shaderProperties.GetFloat("_Width"), 2.0f);
    }
    for (const UiDraw* draw : DrawsOf(frame, *plain)) EXPECT_EQ(draw->shader, "") << "others are drawn plainly";

    material.SetEnabled(false);
    const UiFrame off = LayOutUi(world, ScreenContext());
    for (const UiDraw* draw : DrawsOf(off, *button)) EXPECT_EQ(draw->shader, "");
    // Switched back on before the name is cleared, so the empty shader name alone must account for
    // the plain draws.
    material.SetEnabled(true);
    material.shader.clear();
    const UiFrame unnamed = LayOutUi(world, ScreenContext());
    for (const UiDraw* draw : DrawsOf(unnamed, *button)) EXPECT_EQ(draw->shader, "");
}

}  // namespace
}  // namespace engine
