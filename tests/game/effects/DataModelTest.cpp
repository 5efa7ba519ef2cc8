// The visual effects' scene fields hold the defaults of the game's data model.
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "game/effects/CometLitText.h"
#include "game/effects/Fade.h"
#include "game/effects/PanWM.h"
#include "game/effects/UIOutShader.h"
#include "game/effects/_Camera.h"
#include "game/effects/title.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace {

using game::test::ExpectDefaults;
using nlohmann::json;

// Each row given to ExpectDefaults names a type, a field and the value expected of it, and the
// rows use the registered names as strings, not the C++ members. Types without rows are looked up
// in TypeRegistry, which shows that they are registered under that name, and ExpectOperations
// checks the messages a type answers by name. The last test works on static members instead: it
// changes them, resets them through engine::Statics and reads them back. A changed default or a
// renamed field in an effect has to be matched here.
TEST(EffectsDataModel, ScreenEffects) {
    ExpectDefaults({
        {"GlitchEffect", "glitchup", 0.0},
        {"GlitchEffect", "glitchdown", 0.0},
        {"GlitchEffect", "flicker", 0.0},
        {"GlitchEffect", "glitchupTime", 0.05},
        {"GlitchEffect", "glitchdownTime", 0.05},
        {"GlitchEffect", "flickerTime", 0.5},
        {"Glitch", "glitchobject", nullptr},
        {"Glitch", "glitchsound", nullptr},
        {"Fade", "materials", json::array()},
        {"Fade", "fadeTime", 4.0},
        {"Fade", "replaceShaders", true},
    });
    // PostRenderer has no row in the table above, so its registration is checked by itself.
    EXPECT_NE(engine::TypeRegistry::Find("PostRenderer"), nullptr);
    game::test::ExpectOperations("DestroyOnFadeCompletion", {"FadeCompleted"});
    // The order of the two names matters, not just their presence: on a material that has both
    // colours the fade changes "_Color" and leaves "_TintColor" as it was, as FadeTest shows.
    EXPECT_EQ(effects::Fade::colorPropertyNameCandidates[0], "_Color");
    EXPECT_EQ(effects::Fade::colorPropertyNameCandidates[1], "_TintColor");
}

TEST(EffectsDataModel, TitleScenes) {
    // Names differ by case alone in places: "text_control" with its blink and two texts is another
    // type than "Text_control" with its flicker timing. Likewise extra_force is 1.0 on "movement"
    // but 0.99 on "scene3_movement", so rows must not be merged or copied between them.
    ExpectDefaults({
        {"title", "title1", "YOUR FIRST TITLE"},
        {"title", "title2", "YOUR SECOND TITLE"},
        {"title", "title3", "ADD AS MANY TITLES, AS YOU NEED"},
        {"title", "t_l", nullptr},
        {"title", "delay", 3.0},
        {"_Camera", "tc", nullptr},
        {"_Camera", "delay", 2.0},
        {"text_control", "l1", nullptr},
        {"text_control", "l2", nullptr},
        {"text_control", "text1", "YOUR FIRST TEXT"},
        {"text_control", "text2", "YOUR SECOND TEXT"},
        {"text_control", "blink", 1},
        {"Text_control", "sp_adj", 5.0},
        {"Text_control", "flicker", 2.0},
        {"Text_control", "fl2", 0.4},
        {"movement", "t", 1.0},
        {"movement", "extra_force", 1.0},
        {"movement", "lf", nullptr},
        {"Text_control2", "visible1", 1.0},
        {"Text_control2", "delay", 3.0},
        {"Text_control2", "acceleration", 1.0},
        {"Text_control2", "first", nullptr},
        {"Text_control2", "second", nullptr},
        {"Text_control2", "text1", "YOUR FIRST TEXT"},
        {"Text_control2", "text2", "YOUR SECOND TEXT"},
        {"Text_control2", "text3", "YOUR THIRD TEXT"},
        {"Text_control2", "text4", "YOUR FOURTH TEXT"},
        {"Text_control2", "total_number_of_texts", 4},
        {"lines_creator", "lines", nullptr},
        {"lines_creator", "unfocused_lines", nullptr},
        {"lines_creator", "unfocused_lines_2", nullptr},
        {"lines_creator", "transparent", nullptr},
        {"lines_creator", "lf", nullptr},
        {"lines_creator", "text", nullptr},
        {"scene3_movement", "t", 1.0},
        {"scene3_movement", "extra_force", 0.99},
        {"_particle", "_camera", nullptr},
        {"_particle", "blink", 1},
        {"particles_inst", "particle1", nullptr},
        {"particles_inst", "particle2", nullptr},
        {"particles_inst", "particle3", nullptr},
    });
    for (const char* type : {"scenes_control", "t_l_script", "tex_letter", "textures"}) {
        // Puts the type's name into a failure message, which would otherwise show just the loop
        // variable.
        SCOPED_TRACE(type);
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr);
    }
}

TEST(EffectsDataModel, UiOutline) {
    ExpectDefaults({
        {"UIOutShader", "OutlineColor", {1.0, 1.0, 1.0, 1.0}},
        {"UIOutShader", "OutlineWidth", 0},
    });
}

// Package effects are reached only through their enabled flag and the "Explode" message.
TEST(EffectsDataModel, PackageContactPoints) {
    for (const char* type : {"BloomEffect", "FilmGrainEffect", "MeshFracture"}) {
        SCOPED_TRACE(type);
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr);
    }
    game::test::ExpectOperations("MeshFracture", {"Explode"});
}

// The title scenes share process-wide values; a reset puts them back.
TEST(EffectsDataModel, StaticsResetToTheirInitialValues) {
    // Every value written here differs from the one expected after the reset, so no check below
    // can pass merely because the value was left untouched.
    effects::_Camera::angle = 45.0f;
    effects::Text_control::visible = 0.5f;
    effects::Text_control::collided = true;
    effects::PanWM::shake_value = 1.0f;
    effects::PanWM::shake_speed = 3.0f;
    effects::title::characters1 = "ABC";
    effects::Fade::replacementShaders["Diffuse"] = "Transparent/Diffuse";
    effects::UIOutShader::m_VetexList.resize(3);
    // Statics outlive any single World, so they go back through this one call and not by
    // destroying a scene.
    engine::Statics::ResetAll();
    EXPECT_EQ(effects::_Camera::angle, 0.0f);
    EXPECT_EQ(effects::Text_control::visible, 0.0f);
    EXPECT_FALSE(effects::Text_control::collided);
    EXPECT_EQ(effects::PanWM::shake_value, 0.0f);
    // The initial value here is 1, not 0, which shows that a reset restores each static's own
    // starting value and does not simply clear it to zero.
    EXPECT_EQ(effects::PanWM::shake_speed, 1.0f);
    EXPECT_EQ(effects::title::characters1, "");
    // The shader cache is emptied as well, so an answer remembered in one run cannot decide a
    // look-up in the next.
    EXPECT_TRUE(effects::Fade::replacementShaders.empty());
    EXPECT_TRUE(effects::UIOutShader::m_VetexList.empty());
}

}  // namespace
