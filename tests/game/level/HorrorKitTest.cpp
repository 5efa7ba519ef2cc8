// The horror kit's small pieces: dialogs started by talking (one at a time) or at start, the
// text-page buttons reaching the viewer through the language manager, the inventory's back and
// equip buttons, and the puzzle disk turned by dragging.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/input/Input.h"
#include "game/level/HRK_DialogCreator.h"
#include "game/level/HRK_DialogManager.h"
#include "game/level/HRK_InventoryManager.h"
#include "game/level/HRK_InventorySprite_BackEquipButtons.h"
#include "game/level/HRK_LanguageManager.h"
#include "game/level/HRK_PlayDialogOnInteract.h"
#include "game/level/HRK_PlayDialogOnStart.h"
#include "game/level/HRK_RotPuzzle_RotDisk.h"
#include "game/level/HRK_ShowTextFile_Sprite.h"
#include "game/level/HRK_ShowTextFile_Sprite_Buttons.h"

namespace level::test {
namespace {

// The dialog manager's flag is the gate: talking sets it, a second talk finds it set and stops,
// and closing the dialog clears it. The play count goes 1, 1, 2 over the three attempts.
TEST_F(LevelFixture, TalkingPlaysTheDialogOnlyWhenNoneIsUp) {
    HRK_DialogCreator& dialog = world.CreateObject("Dialog").AddComponent<HRK_DialogCreator>();
    engine::GameObject& npc = world.CreateObject("Keeper");
    HRK_PlayDialogOnInteract& talk = npc.AddComponent<HRK_PlayDialogOnInteract>();
    Frames(1);
    talk.Talk();  // no dialog set: nothing
    EXPECT_EQ(HRK_DialogManager::currentDialog, nullptr);

    talk.dialog = dialog;
    talk.Talk();
    EXPECT_EQ(dialog.timesPlayed, 1);
    EXPECT_TRUE(HRK_DialogManager::isEnabled);
    // The manager remembers the object that started the dialog, here the keeper, not the object
    // holding the dialog.
    EXPECT_EQ(HRK_DialogManager::currentDialog.get(), &npc);
    talk.Talk();
    EXPECT_EQ(dialog.timesPlayed, 1) << "a dialog is up: talking again does nothing";
    dialog.Close();
    talk.Talk();
    EXPECT_EQ(dialog.timesPlayed, 2);
}

TEST_F(LevelFixture, TheOpeningDialogPlaysEvenOverAnother) {
    HRK_DialogCreator& dialog = world.CreateObject("Dialog").AddComponent<HRK_DialogCreator>();
    // Setting the flag by hand stands for another dialog being up, which would stop a talk but
    // must not stop an opening dialog.
    HRK_DialogManager::isEnabled = true;
    // Created inactive so that the dialog can be assigned before the component starts. On an
    // active object the start could come first and find no dialog.
    engine::GameObject& opener = Inactive("Opening");
    opener.AddComponent<HRK_PlayDialogOnStart>().dialog = dialog;
    opener.SetActive(true);
    Frames(1);
    EXPECT_EQ(dialog.timesPlayed, 1);
    EXPECT_EQ(HRK_DialogManager::currentDialog.get(), &opener);
}

TEST_F(LevelFixture, TextPageButtonsReachTheViewerThroughTheLanguageManager) {
    engine::GameObject& viewerObject = Inactive("Pages");
    HRK_ShowTextFile_Sprite& viewer = viewerObject.AddComponent<HRK_ShowTextFile_Sprite>();
    viewer.pageCount = 3;
    // The return type is spelled out because a plain lambda would return by value, and the test
    // needs the component that is in the world, not a copy.
    const auto button = [&](TextPageButton kind) -> HRK_ShowTextFile_Sprite_Buttons& {
        auto& b = world.CreateObject("PageButton").AddComponent<HRK_ShowTextFile_Sprite_Buttons>();
        b.buttonType = kind;
        return b;
    };
    HRK_ShowTextFile_Sprite_Buttons& back = button(TextPageButton::Back);
    HRK_ShowTextFile_Sprite_Buttons& next = button(TextPageButton::Next);
    HRK_ShowTextFile_Sprite_Buttons& exit = button(TextPageButton::Exit);
    next.HandleButtonUp();  // no viewer open yet: nothing
    // Activating the viewer is what registers it with the language manager, and the buttons find
    // it there rather than through a reference of their own.
    viewerObject.SetActive(true);
    EXPECT_EQ(HRK_LanguageManager::showTextObj_Sprite.get(), &viewerObject);

    struct Step {
        HRK_ShowTextFile_Sprite_Buttons* button;
        int page;
    };
    // With three pages the valid numbers are 0 to 2. Back on page 0 stays at 0, two presses of
    // next reach 2, a third stays at 2, and back then gives 1.
    const Step steps[] = {{&back, 0}, {&next, 1}, {&next, 2}, {&next, 2}, {&back, 1}};
    for (const Step& s : steps) {
        // Sent as the kit's touch message instead of a direct call, so the route from message to
        // handler is tested too.
        s.button->gameObject().SendMessage("OnTouchUp");
        EXPECT_EQ(viewer.pageID, s.page);
    }
    exit.gameObject().SendMessage("OnCustomMouseUp");
    EXPECT_FALSE(viewerObject.activeSelf());
}

TEST_F(LevelFixture, InventoryButtonsClearTheSelectionOrEquipIt) {
    // The kind is left alone because Back is its default; only the equip button has to set it.
    auto& back = world.CreateObject("Back").AddComponent<HRK_InventorySprite_BackEquipButtons>();
    auto& equip = world.CreateObject("Equip").AddComponent<HRK_InventorySprite_BackEquipButtons>();
    equip.buttonType = InventoryButton::Equip;

    // The selection is still -1 here, so the press must not carry it over as an equipped item.
    equip.HandleButtonUp();
    EXPECT_EQ(HRK_InventoryManager::equippedItem_Index, -1) << "nothing selected, nothing equipped";
    HRK_InventoryManager::selectedIndex = 2;
    equip.HandleButtonUp();
    EXPECT_EQ(HRK_InventoryManager::equippedItem_Index, 2);

    // The item's name is set by hand so that the back button has a name, a selection and an
    // equipped index to clear.
    HRK_InventoryManager::equippedItem = "Key";
    back.gameObject().SendMessage("OnTouchUp");
    EXPECT_EQ(HRK_InventoryManager::selectedIndex, -1);
    EXPECT_EQ(HRK_InventoryManager::equippedItem, "");
    EXPECT_EQ(HRK_InventoryManager::equippedItem_Index, -1);
}

TEST_F(LevelFixture, ThePuzzleDiskTurnsAgainstTheMouseOnlyWhileDragged) {
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::GameObject& go = world.CreateObject("Disk");
    HRK_RotPuzzle_RotDisk& disk = go.AddComponent<HRK_RotPuzzle_RotDisk>();
    disk.rotAxis = RotAxis::Z;
    // The axis keeps this value to the end, so it is the drag messages alone that decide whether
    // the disk moves.
    input.SetAxis("Mouse Y", 1.0f);
    Frames(10);
    EXPECT_NEAR(go.transform().localEulerAngles().z, 0.0f, 1e-4f) << "not dragged: still";

    go.SendMessage("OnCustomMouseDown");
    Frames(1);
    // The axis is read back after the frame instead of assuming the 1 set above, so the expected
    // turn uses the value the input reports.
    const float perFrame = -disk.sensitivity * input.GetAxis("Mouse Y");
    // The turn has to be negative for the wrapped angle below to hold. With a sensitivity of 5 and
    // an axis of 1 it is -5 degrees, which the transform reports as 355.
    ASSERT_LT(perFrame, 0.0f);
    go.SendMessage("OnCustomMouseUp");
    const float turned = go.transform().localEulerAngles().z;
    EXPECT_NEAR(turned, 360.0f + perFrame, 1e-3f) << "one frame of dragging turns it by -sensitivity x the axis, about z only";
    EXPECT_NEAR(go.transform().localEulerAngles().x, 0.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(go.transform().localEulerAngles().z, turned, 1e-4f);
}

}  // namespace
}  // namespace level::test
