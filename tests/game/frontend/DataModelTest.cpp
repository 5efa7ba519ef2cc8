// The front-end components: every default of their scene fields, and the operations that
// buttons and host messages call by name.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "tests/game/DataModelDefaults.h"

namespace frontend {
namespace {

using game::test::ExpectDefaults;

TEST(FrontendDataModelTest, Defaults) {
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
    });
}

TEST(FrontendDataModelTest, OperationsAreRegistered) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
        {"Menu",
         {"NonStop", "aSurvivalMode", "LoadLevel", "EasyMode", "aRobotMode", "aBroldaMode",
          "BackLevels", "Menu1", "BackMap", "GetNum_CallBack"}},
        {"Maps", {}},
        {"wave", {}},
        {"UIMapScreen", {"SetMapNum", "Yes_Button", "No_Button", "Back_Button", "ChickUnlock"}},
        {"Levels", {"LoadLevel", "ChickUnlock", "UnlockButton"}},
        {"UnlockOne", {"Unlock", "UnlockBack"}},
        {"Loading", {"Begin"}},
        {"Music", {"Rate"}},
        {"CcsScript", {"btn", "Yes", "No"}},
    };
    for (const auto& [typeName, ops] : cases) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        for (const char* op : ops) EXPECT_NE(type->FindOperation(op), nullptr) << typeName << "." << op;
    }
    // Level buttons pass their number; the host passes a text.
    EXPECT_EQ(engine::TypeRegistry::Find("Menu")->FindOperation("LoadLevel")->arity, 1);
    EXPECT_EQ(engine::TypeRegistry::Find("Levels")->FindOperation("LoadLevel")->arity, 1);
    EXPECT_EQ(engine::TypeRegistry::Find("UIMapScreen")->FindOperation("SetMapNum")->arity, 1);
}

}  // namespace
}  // namespace frontend
