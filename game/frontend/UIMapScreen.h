// game/frontend/UIMapScreen.h: the map screen: one button per map, locks opened by a rewarded
// video or by finishing a map; a pressed map moves onto a highlight panel offering Yes / No.
#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine { template <class T> class TypeBuilder; }

namespace frontend {

class UIMapScreen : public engine::Behaviour {
public:
    /// Number of the map button last pressed, 1..5 (0 before any press).
    static int MapNum;

    /// Index of the map whose lock was pressed last.
    int unlockNum = 0;
    /// Highlight panel; has an image, its children 1 and 2 are the Yes and No buttons.
    engine::Ref<engine::GameObject> prioritizePanel;
    /// Map buttons by map index; each has a child "Lock" carrying the lock's own button.
    std::vector<engine::Ref<engine::GameObject>> mapButton;
    /// One animation player per map button, with the clips "Pressed" and "Cancel".
    std::vector<engine::Ref<engine::Animation>> uiAnimation;

    /// Refreshes the locks and wires the lock buttons and the video unlock.
    void Start() override;

    /// Selects a map button (1..5) and plays its press animation.
    void SetMapNum(int num);
    /// Opens the level screen of the selected map.
    void Yes_Button();
    /// Cancels the selection and puts the map button back.
    void No_Button();
    /// Goes back to the main screen.
    void Back_Button();
    /// Shows or hides each map's lock from its key.
    void ChickUnlock();

    static void Describe(engine::TypeBuilder<UIMapScreen>& t);

private:
    /// Waits while the animation of map index `index` plays, then runs animatorComplete once.
    engine::Routine WaitForAnimation(int index);
    /// Starts that wait, in place of one still running (a cancel replaces a press).
    void StartWait(int index);
    /// Asks for the rewarded video that opens the map whose lock was pressed last. The reward
    /// writes the map's key even once this screen is gone; the locks refresh only while it lives.
    void RequestUnlockVideo();
    /// Puts every map button but `pressed` that still sits on the panel back in the row.
    void ReturnOtherMaps(const engine::GameObject* pressed);

    /// What to do when the current button animation has finished.
    std::function<void()> animatorComplete;
};

}  // namespace frontend
