// The level scripts' scene fields hold the defaults of the game's data model.
#include <gtest/gtest.h>

#include "engine/core/Statics.h"
#include "game/level/HRK_DialogManager.h"
#include "game/level/HRK_InventoryManager.h"
#include "game/level/HRK_LanguageManager.h"
#include "game/level/ProgressBarScript.h"
#include "tests/game/DataModelDefaults.h"
#include "tests/support/GameTest.h"

namespace {

using game::test::ExpectDefaults;
using nlohmann::json;

// A row gives a type, a field and the expected default, with both names as text, so renaming a
// field breaks its row. Single references start as null, while the trigger lists start as empty
// arrays. They are written as json::array() because an empty brace pair would build a JSON null.
TEST(LevelDataModel, ScriptedEventsStartWithEmptyReferences) {
    ExpectDefaults({
        {"helicopterrescue", "Creature", nullptr},
        {"Cinematics", "wallfire", nullptr},
        {"Cinematics", "cinematicgolem", nullptr},
        {"Cinematics", "Helicopter", nullptr},
        {"Cinematics", "barricadegolem", nullptr},
        {"Cinematics", "controls", nullptr},
        {"Cinematics", "FPSCamera", nullptr},
        {"Cinematics", "Controlcanvas", nullptr},
        {"cameramovements", "Camera1", nullptr},
        {"cameramovements", "Camera2", nullptr},
        {"cameramovements", "CameraTV", nullptr},
        {"cameramovements", "Player", nullptr},
        {"cameramovements", "FpsCamera", nullptr},
        {"cameramovements", "Weapons", nullptr},
        {"cameramovements", "Cf2panel", nullptr},
        {"EdgeClimbTriggerActivate", "triggerToActivate", nullptr},
        {"HotelController", "myBloomScript", nullptr},
        {"MonsterTrigger", "npcsToTrigger", json::array()},
        {"MonsterItemTrap", "npcsToTrigger", json::array()},
    });
}

// Starting with open false matters to play: the furniture tests show that a use swaps this flag,
// so a piece that started true would treat its first use as a closing.
TEST(LevelDataModel, FurnitureStartsClosedAndSilent) {
    ExpectDefaults({
        {"opendoor", "myTransform", nullptr},
        {"opendoor", "open", false},
        {"opendoor", "openSound", nullptr},
        {"opendoor", "closeSound", nullptr},
        {"opendoor", "closedSound", nullptr},
        {"opendoor", "unlock", nullptr},
        {"opencommode", "myTransform", nullptr},
        {"opencommode", "open", false},
        {"opencommode", "pickupSound", nullptr},
        {"opencommode", "closeSound", nullptr},
        {"opencommode", "fullSound", nullptr},
    });
}

// The kids are four separate references, expected as null one by one, while Tovin is a list and is
// expected as an empty array.
TEST(LevelDataModel, RescueObjectives) {
    ExpectDefaults({
        {"kidposition", "kid", nullptr},
        {"kidposition", "kid2", nullptr},
        {"kidposition", "kid3", nullptr},
        {"kidposition", "kid4", nullptr},
        {"TovinPosition", "Tovin", json::array()},
        {"kidinfo", "info", nullptr},
        {"kidinfo", "signal", nullptr},
        {"ProgressBarScript", "slider", nullptr},
        {"ProgressBarScript", "zidozid", nullptr},
        {"ProgressBarScript", "lose", nullptr},
    });
    // These two types have no rows in the table above, so the test only asks whether they are
    // registered. The lookup by name gives null for a type that is not.
    for (const char* type : {"kidscape", "pageposition"}) {
        SCOPED_TRACE(type);
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr);
    }
}

TEST(LevelDataModel, AtmosphereRanges) {
    ExpectDefaults({
        {"thunder", "minIntensity", 0.25},
        {"thunder", "maxIntensity", 0.5},
        {"intensitylight", "minIntensity", 0.25},
        {"intensitylight", "maxIntensity", 0.5},
        {"nightvision", "flashlight", nullptr},
        {"nightvision", "noise", nullptr},
        {"nightvision", "noiseclick", nullptr},
        {"Screamslow", "otherfx", nullptr},
        {"flydistance", "minflydistance", -0.05},
        {"flydistance", "maxflydistance", 5.0},
    });
}

// A button's type and value are indices into the two arrays, so their order is part of the
// contract: type 0 is Numeric, 1 Backspace, 2 Confirm and 3 Exit, matching the constants in the
// keypad test. Reordering the names would give existing buttons another meaning.
TEST(LevelDataModel, KeypadButtonAndTelevision) {
    // Field names must be spelled as registered, maxLenghtCode included. Its 4 is the length at
    // which the display ignores further digits, and canPress starts true so that a new button
    // accepts its first press.
    ExpectDefaults({
        {"CameraMovement", "buttonTypeArray", {"Numeric", "Backspace", "Confirm", "Exit"}},
        {"CameraMovement", "buttonValueArray", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"CameraMovement", "maxLenghtCode", 4},
        {"CameraMovement", "aniToPlay", "HRK_NumPad_Press0"},
        {"CameraMovement", "animationComp", nullptr},
        {"CameraMovement", "numPadTextMesh", nullptr},
        {"CameraMovement", "numPadInteractComp", nullptr},
        {"CameraMovement", "pressNumButtonSound", nullptr},
        {"CameraMovement", "rightCodeSound", nullptr},
        {"CameraMovement", "wrongCodeSound", nullptr},
        {"CameraMovement", "audioSourceComp", nullptr},
        {"CameraMovement", "canPress", true},
        {"CameraMovement", "CameraMove", nullptr},
        {"CameraRender", "Camera1", nullptr},
        {"CameraRender", "Camera2", nullptr},
        {"CameraRender", "Player", nullptr},
        {"CameraRender", "FpsCamera", nullptr},
        {"CameraRender", "Weapons", nullptr},
        {"CameraRender", "Cf2panel", nullptr},
    });
}

// A sensitivity of 5 means that a dragged disk turns by 5 degrees in a frame when the mouse axis
// is 1. A page count of 1 leaves page 0 as the sole page, since the viewer's last page is the
// count less one.
TEST(LevelDataModel, HorrorKitPieces) {
    ExpectDefaults({
        {"HRK_PlayDialogOnInteract", "dialog", nullptr},
        {"HRK_PlayDialogOnStart", "dialog", nullptr},
        {"HRK_RotPuzzle_RotDisk", "sensitivity", 5.0},
        {"HRK_NumPad_Interactor", "codeToCheck", ""},
        {"HRK_NumPad_Interactor", "guardedObject", nullptr},
        {"HRK_NumPad_Interactor", "guardedReceiver", nullptr},
        {"HRK_NumPad_Interactor", "guardedMessage", ""},
        {"HRK_ShowTextFile_Sprite", "pageCount", 1},
    });
    // These types are looked up in the registry by name, which also covers the ones that have no
    // plain value in the table above.
    for (const char* type :
         {"HRK_DialogCreator", "HRK_ShowTextFile_Sprite", "HRK_ShowTextFile_Sprite_Buttons",
          "HRK_InventorySprite_BackEquipButtons"}) {
        SCOPED_TRACE(type);
        EXPECT_NE(engine::TypeRegistry::Find(type), nullptr);
    }
}

// Scene files name the kit's button kinds and the puzzle axis by name.
TEST(LevelDataModel, KitEnumsReadByName) {
    // The expected values are the names of the enum constants, not their numbers, so renaming a
    // constant breaks the scenes that use it. Back as the default also matters to the inventory
    // test, which never sets the kind of its back button.
    ExpectDefaults({
        {"HRK_RotPuzzle_RotDisk", "rotAxis", "X"},
        {"HRK_ShowTextFile_Sprite_Buttons", "buttonType", "Back"},
        {"HRK_InventorySprite_BackEquipButtons", "buttonType", "Back"},
    });
}

// The keypad's press is reached through the kit touch manager's messages.
TEST(LevelDataModel, KeypadAnswersTouchMessages) {
    // The kit sends these messages by name, so a renamed handler would compile and simply no
    // longer be reached. The two Up messages make a press; the two Down messages must be answered
    // too, though they type nothing.
    game::test::ExpectOperations("CameraMovement",
                                 {"HandleButtonUp", "OnTouchUp", "OnCustomMouseUp", "OnTouchDown",
                                  "OnCustomMouseDown", "WaitForAni"});
}

// The level's bar and the kit's managers are process-wide; a reset puts them back.
TEST(LevelDataModel, StaticsResetToTheirInitialValues) {
    // The fields are first moved away from their initial values, so that finding those values
    // again shows the reset at work. Statics outlive a test, and a value left here could reach
    // later tests in the same process.
    level::HRK_DialogManager::isEnabled = true;
    level::HRK_InventoryManager::selectedIndex = 3;
    level::HRK_InventoryManager::equippedItem = "key";
    level::HRK_InventoryManager::equippedItem_Index = 2;
    // One call covers the statics of several classes, so a class that adds process-wide state has
    // to take part in it to be put back.
    engine::Statics::ResetAll();
    EXPECT_FALSE(level::HRK_DialogManager::isEnabled);
    EXPECT_EQ(level::HRK_DialogManager::currentDialog, nullptr);
    EXPECT_EQ(level::HRK_LanguageManager::showTextObj_Sprite, nullptr);
    // The initial index is -1 and not 0, because it has to mean that nothing is selected. The
    // equip button relies on this and equips nothing at -1.
    EXPECT_EQ(level::HRK_InventoryManager::selectedIndex, -1);
    EXPECT_EQ(level::HRK_InventoryManager::equippedItem, "");
    EXPECT_EQ(level::HRK_InventoryManager::equippedItem_Index, -1);
    EXPECT_EQ(level::ProgressBarScript::Instance, nullptr);
}

}  // namespace
