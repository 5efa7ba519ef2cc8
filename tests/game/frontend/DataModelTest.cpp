// The front-end components: every default of their scene fields, and the operations that
// buttons and host messages call by name.
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace frontend {
namespace {

using game::test::ExpectDefaults;
using game::test::ExpectOperations;
using game::test::ExpectSignatures;

// Pins down the front end's data model by name: the value each listed scene field starts with, the
// operations each type offers, and the argument count of those that take a level or map number. It
// checks registration, not what the operations do.
TEST(FrontendDataModelTest, Defaults) {
    // Each row gives a type, a field and its expected default as JSON: null, an empty array, or a
    // number for LoadingTips' seconds.
    ExpectDefaults({
        {"Maps", "UnlockNonstopmode", nullptr},
        {"Maps", "Easycheck", nullptr},
        {"Maps", "Easycheck2", nullptr},
        {"Maps", "Easyrobotcheck", nullptr},
        {"Maps", "Easyrobotcheck2", nullptr},
        {"Maps", "Easybroldacheck", nullptr},
        {"Maps", "Easybroldacheck2", nullptr},
        {"UIMapScreen", "prioritizePanel", nullptr},
        {"UIMapScreen", "mapButton", nlohmann::json::array()},
        {"UIMapScreen", "uiAnimation", nlohmann::json::array()},
        {"Levels", "buttons", nlohmann::json::array()},
        {"CcsScript", "tips", nullptr},
        {"LoadingTips", "tips", nlohmann::json::array()},
        {"LoadingTips", "tipText", nullptr},
        {"LoadingTips", "bar", nullptr},
        {"LoadingTips", "seconds", 1.0},
    });
}

TEST(FrontendDataModelTest, OperationsAreRegistered) {
    // Buttons refer to operations by text, as in a type name plus "LoadLevel", so a renamed one
    // still compiles but no longer matches what a scene stores.
    ExpectOperations("Menu", {"NonStop", "aSurvivalMode", "LoadLevel", "EasyMode", "aRobotMode",
                              "aBroldaMode", "BackLevels", "Menu1", "BackMap", "GetNum_CallBack"});
    // An empty list is deliberate: Maps has fields to check above but names no operation here.
    ExpectOperations("Maps", {});
    ExpectOperations("wave", {});
    ExpectOperations("UIMapScreen",
                     {"SetMapNum", "Yes_Button", "No_Button", "Back_Button", "ChickUnlock"});
    // LoadLevel also exists on Menu and ChickUnlock on UIMapScreen, so an operation is identified
    // by type and name together.
    ExpectOperations("Levels", {"LoadLevel", "ChickUnlock", "UnlockButton"});
    ExpectOperations("UnlockOne", {"Unlock", "UnlockBack"});
    ExpectOperations("Loading", {"Begin"});
    ExpectOperations("Music", {"Rate"});
    ExpectOperations("CcsScript", {"btn", "Yes", "No"});
    ExpectOperations("SettingsButton", {"OpenSettings"});
    ExpectOperations("QuitButton", {"Quit"});
    // Level buttons pass their number; the host passes a text.
    ExpectSignatures({
        {"Menu", "LoadLevel", 1, false},
        {"Levels", "LoadLevel", 1, false},
        {"UIMapScreen", "SetMapNum", 1, false},
    });
}

}  // namespace
}  // namespace frontend
