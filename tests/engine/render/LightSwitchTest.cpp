// A light switched by a button (the player's flashlight): each press switches it over once, the
// light's own enabled flag is the state, and a switch with no light says so.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/render/LightSwitch.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

class LightSwitchTest : public ::testing::Test {
protected:
    LightSwitchTest() { Log::Clear(); }

    // Feeds the button's state and runs a frame.
    void Frame(bool held) {
        input.SetButton("Toggle Flashlight", held);
        world.RunFrame(1.0f / 60.0f);
    }

    World world;
    Input& input = world.AddSubsystem<Input>();
    GameObject& flashlight = world.CreateObject("Flashlight");
};

TEST_F(LightSwitchTest, EachPressSwitchesTheLightOverOnce) {
    Light& light = flashlight.AddComponent<Light>();
    LightSwitch& lightSwitch = flashlight.AddComponent<LightSwitch>();
    EXPECT_EQ(lightSwitch.button, "Toggle Flashlight");
    Frame(false);
    EXPECT_TRUE(lightSwitch.isOn());

    Frame(true);
    EXPECT_FALSE(light.enabled()) << "the press switches it off";
    Frame(true);
    Frame(true);
    EXPECT_FALSE(light.enabled()) << "holding the button is one press";
    Frame(false);
    Frame(true);
    EXPECT_TRUE(light.enabled()) << "the next press switches it on again";

    light.SetEnabled(false);  // game code switching the light directly
    EXPECT_FALSE(lightSwitch.isOn());
    Frame(false);
    Frame(true);
    EXPECT_TRUE(light.enabled()) << "the switch follows the light's own state";
    EXPECT_EQ(Log::ProblemCount(), 0u);
}

TEST_F(LightSwitchTest, ALightLeftDisabledStartsOffAndOtherButtonsLeaveItAlone) {
    flashlight.AddComponent<Light>().SetEnabled(false);
    LightSwitch& lightSwitch = flashlight.AddComponent<LightSwitch>();
    lightSwitch.button = "Use";
    Frame(false);
    EXPECT_FALSE(lightSwitch.isOn());
    Frame(true);  // "Toggle Flashlight"
    EXPECT_FALSE(lightSwitch.isOn());
    input.SetButton("Use", true);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(lightSwitch.isOn());
}

TEST_F(LightSwitchTest, ASwitchWithoutALightSaysSoOnceAndDoesNothing) {
    LightSwitch& lightSwitch = flashlight.AddComponent<LightSwitch>();
    Frame(false);
    Frame(true);
    lightSwitch.Toggle();
    EXPECT_FALSE(lightSwitch.isOn());
    ASSERT_EQ(Log::ProblemCount(), 1u);
    const std::string& line = Log::Lines().back().text;
    EXPECT_NE(line.find("\"Flashlight\" has no Light"), std::string::npos) << line;
}

}  // namespace
}  // namespace engine
