// game/frontend/UIMapScreen.cpp
#include "game/frontend/UIMapScreen.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "engine/io/ObjectPaths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/host/AndroidTool.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace frontend {

namespace {
const bool staticsRegistered = (engine::Statics::OnReset([] { UIMapScreen::MapNum = 0; }), true);

/// Number of maps; map numbers run 1..kMapCount, map indices 0..kMapCount - 1.
constexpr int kMapCount = 5;
/// The level screen of the first map; map number n > 1 has "Level" + n.
constexpr std::string_view kFirstLevelScreen = "Levels";
/// What the screen's back button asks for; the scene table maps it to the main menu.
constexpr std::string_view kMainScene = "Main";
/// Name of the lock child of every map button but the first.
constexpr std::string_view kLockName = "Lock";
/// Where the unlock panel's video button sits under the object "Canvas".
constexpr std::string_view kCanvasName = "Canvas";
constexpr std::string_view kUnlockYesPath = "UnlockPanel/Image/Yes";
/// The map button's clips.
constexpr std::string_view kPressedClip = "Pressed";
constexpr std::string_view kCancelClip = "Cancel";
/// The highlight panel's children that are its Yes and No buttons while a map sits on it.
constexpr int kPanelYes = 1;
constexpr int kPanelNo = 2;

/// Entry `index` of a list of handles, or null when out of range or gone.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

engine::Button* ButtonOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
}

void SetInteractable(engine::GameObject* object, bool on) {
    if (engine::Button* button = ButtonOf(object)) button->interactable = on;
}

/// The panel's image, which dims the screen behind a highlighted map.
void SetPanelImage(engine::GameObject* panel, bool on) {
    if (panel == nullptr) return;
    if (engine::Image* image = panel->GetComponent<engine::Image>()) image->SetEnabled(on);
}

/// Switches the panel's Yes and No buttons on or off.
void ShowChoices(engine::GameObject* panel, bool on) {
    if (panel == nullptr) return;
    for (int child : {kPanelYes, kPanelNo}) {
        if (engine::Transform* t = panel->transform().GetChild(child)) t->gameObject().SetActive(on);
    }
}

/// Makes `child` the first child of `parent` (keeping its place on the screen).
void MoveToFront(engine::GameObject& child, engine::Transform& parent) {
    child.transform().SetParent(&parent);
    child.transform().SetAsFirstSibling();
}

/// The row of map buttons: the second child of the second child of the panel's parent.
engine::Transform* MapRow(engine::GameObject* panel) {
    engine::Transform* parent = panel != nullptr ? panel->transform().parent() : nullptr;
    engine::Transform* list = parent != nullptr ? parent->GetChild(1) : nullptr;
    return list != nullptr ? list->GetChild(1) : nullptr;
}
}  // namespace

int UIMapScreen::MapNum = 0;

void UIMapScreen::Describe(engine::TypeBuilder<UIMapScreen>& t) {
    t.Name("UIMapScreen")
        .State("unlockNum", &UIMapScreen::unlockNum)
        .Field("prioritizePanel", &UIMapScreen::prioritizePanel)
        .Field("mapButton", &UIMapScreen::mapButton)
        .Field("uiAnimation", &UIMapScreen::uiAnimation)
        .Op("SetMapNum", &UIMapScreen::SetMapNum)
        .Op("Yes_Button", &UIMapScreen::Yes_Button)
        .Op("No_Button", &UIMapScreen::No_Button)
        .Op("Back_Button", &UIMapScreen::Back_Button)
        .Op("ChickUnlock", &UIMapScreen::ChickUnlock);
}

void UIMapScreen::Start() {
    ChickUnlock();
    const engine::Ref<UIMapScreen> self(this);
    // Pressing a map's lock remembers which map the unlock panel is about.
    for (std::size_t z = 1; z < mapButton.size(); ++z) {
        engine::GameObject* button = mapButton[z].get();
        engine::Transform* lock = button != nullptr ? button->transform().Find(kLockName) : nullptr;
        if (engine::Button* lockButton = lock != nullptr ? ButtonOf(&lock->gameObject()) : nullptr) {
            lockButton->AddListener([self, z] {
                if (UIMapScreen* screen = self.get()) screen->unlockNum = static_cast<int>(z);
            });
        }
    }
    // The unlock panel's Yes asks for the video.
    engine::GameObject* canvas = world().Find(kCanvasName);
    engine::Transform* yes = canvas != nullptr ? canvas->transform().Find(kUnlockYesPath) : nullptr;
    if (engine::Button* yesButton = yes != nullptr ? ButtonOf(&yes->gameObject()) : nullptr) {
        yesButton->AddListener([self] {
            if (UIMapScreen* screen = self.get()) screen->RequestUnlockVideo();
        });
    }
}

void UIMapScreen::RequestUnlockVideo() {
    // While the screen lives the reward opens the map whose lock was pressed last, as the panel
    // shows; once the screen is gone it opens the one that was shown when the video was asked for.
    const int asked = unlockNum;
    const engine::Ref<UIMapScreen> self(this);
    host::AndroidTool::single().CallAdEvent(
        host::AndroidToolEnum::VideoClick, host::MakeAdCallBack([self, asked] {
            UIMapScreen* screen = self.get();
            const int map = screen != nullptr ? screen->unlockNum : asked;
            engine::Prefs::SetInt(progress::keys::MapKey(engine::math::AddSaturated(map, 1)), 1);
            if (screen != nullptr) screen->ChickUnlock();
        }));
}

void UIMapScreen::ChickUnlock() {
    // Map index z is open when "Map" + (z + 1) is non-zero; the first map never has a lock.
    for (std::size_t z = 1; z < mapButton.size(); ++z) {
        engine::GameObject* button = mapButton[z].get();
        if (button == nullptr) continue;
        const bool open = engine::Prefs::GetInt(progress::keys::MapKey(static_cast<int>(z) + 1)) != 0;
        engine::Transform* lock = button->transform().Find(kLockName);
        if (!open && lock != nullptr) engine::Log::Info(engine::io::PathOf(lock->gameObject()));
        if (lock != nullptr) lock->gameObject().SetActive(!open);
        SetInteractable(button, open);
    }
}

void UIMapScreen::SetMapNum(int num) {
    if (num <= 0 || num > kMapCount) return;
    MapNum = num;
    const int index = num - 1;
    const auto slot = static_cast<std::size_t>(index);
    const engine::Ref<engine::GameObject> button = At(mapButton, slot);
    const engine::Ref<engine::GameObject> panel = prioritizePanel;
    ReturnOtherMaps(button.get());
    if (button != nullptr && panel != nullptr) MoveToFront(*button, panel->transform());
    if (engine::Animation* animation = At(uiAnimation, slot)) animation->Play(kPressedClip);
    animatorComplete = [button, panel] {
        SetInteractable(button.get(), false);
        SetPanelImage(panel.get(), true);
        ShowChoices(panel.get(), true);
    };
    StartWait(index);
}

void UIMapScreen::ReturnOtherMaps(const engine::GameObject* pressed) {
    // One map sits on the panel at a time, in front of Yes and No: a map still there from an
    // earlier press goes back to the row, or the panel's choices would be counted off by one
    // and hide that map for good.
    engine::GameObject* panel = prioritizePanel.get();
    engine::Transform* row = MapRow(panel);
    if (panel == nullptr || row == nullptr) return;
    for (const engine::Ref<engine::GameObject>& ref : mapButton) {
        engine::GameObject* other = ref.get();
        if (other == nullptr || other == pressed || other->transform().parent() != &panel->transform()) {
            continue;
        }
        MoveToFront(*other, *row);
        SetInteractable(other, true);
    }
}

void UIMapScreen::No_Button() {
    const int index = MapNum - 1;
    if (index < 0 || index >= kMapCount) return;
    const auto slot = static_cast<std::size_t>(index);
    const engine::Ref<engine::GameObject> button = At(mapButton, slot);
    const engine::Ref<engine::GameObject> panel = prioritizePanel;
    ShowChoices(panel.get(), false);
    if (engine::Animation* animation = At(uiAnimation, slot)) animation->Play(kCancelClip);
    animatorComplete = [button, panel] {
        SetPanelImage(panel.get(), false);
        engine::Transform* row = MapRow(panel.get());
        if (button != nullptr && row != nullptr) MoveToFront(*button, *row);
        SetInteractable(button.get(), true);
    };
    StartWait(index);
}

void UIMapScreen::Yes_Button() {
    const int index = MapNum - 1;
    if (index < 0 || index >= kMapCount) return;
    progress::UIStatic::intoMap = index;
    if (MapNum == 1) {
        world().scenes().LoadScene(kFirstLevelScreen);
    } else {
        world().scenes().LoadScene(progress::UIStatic::level + std::to_string(MapNum));
    }
}

void UIMapScreen::Back_Button() { world().scenes().LoadScene(kMainScene); }

void UIMapScreen::StartWait(int index) {
    StopRoutine("WaitForAnimation");
    StartRoutine("WaitForAnimation", WaitForAnimation(index));
}

engine::Routine UIMapScreen::WaitForAnimation(int index) {
    const auto slot = static_cast<std::size_t>(index);
    for (;;) {
        engine::Animation* animation = At(uiAnimation, slot);
        if (animation == nullptr || !animation->IsPlaying()) break;
        co_await engine::NextFrame();
    }
    // Held by copy: the step may start another press or cancel, which replaces the field.
    const std::function<void()> complete = animatorComplete;
    if (complete) complete();
}

}  // namespace frontend

template const engine::TypeInfo& engine::TypeOf<frontend::UIMapScreen>();
namespace { const engine::Registration<frontend::UIMapScreen> registration; }
