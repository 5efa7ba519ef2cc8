#include "app/desktop/PlayerKeys.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/desktop/KeyMap.h"

namespace desktop {
namespace {

// The settings screen's names of the game's buttons; a button KeyMap gains later without a
// label here is listed by its input name.
constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
    {"Forward", "前进"},
    {"Back", "后退"},
    {"Left", "向左"},
    {"Right", "向右"},
    {"Jump", "跳跃"},
    {"Crouch", "蹲下"},
    {"Prone", "卧倒"},
    {"Sprint", "冲刺"},
    {"Lean Left", "向左探身"},
    {"Lean Right", "向右探身"},
    {"Reload", "换弹"},
    {"Fire Mode", "射击模式"},
    {"Toggle Flashlight", "手电筒"},
    {"Use", "使用"},
    {"Select Weapon 1", "武器 1"},
    {"Select Weapon 2", "武器 2"},
    {"Select Weapon 3", "武器 3"},
    {"Select Weapon 4", "武器 4"},
    {"Select Weapon 5", "武器 5"},
    {"Select Weapon 6", "武器 6"},
    {"Select Weapon 7", "武器 7"},
    {"Select Weapon 8", "武器 8"},
    {"Select Weapon 9", "武器 9"},
    {"Select Previous Weapon", "上一把武器"},
    {"Select Next Weapon", "下一把武器"},
    {"Holster Weapon", "收起武器"},
    {"Drop Weapon", "丢下武器"},
    {"Select Next Grenade", "切换手雷"},
    {"Weapon Panel", "武器面板"},
    {"Melee Attack", "近战攻击"},
    {"Throw Grenade", "投掷手雷"},
    {"Night Vision", "夜视"},
};

std::string_view LabelOf(std::string_view name) {
    for (const auto& [button, label] : kLabels) {
        if (button == name) return label;
    }
    return name;
}

// KeyMap's first key of each button whose first key is not reserved, in table order.
std::vector<BindableAction> MakeActions() {
    std::vector<BindableAction> actions;
    std::vector<std::string_view> seen;
    for (const KeyBinding& b : KeyBindings()) {
        if (std::find(seen.begin(), seen.end(), b.name) != seen.end()) continue;
        seen.push_back(b.name);
        if (!ReservedKey(b.key)) actions.push_back({b.name, LabelOf(b.name)});
    }
    return actions;
}

const std::vector<BindableAction>& Actions() {
    static const std::vector<BindableAction> actions = MakeActions();
    return actions;
}

bool Bindable(std::string_view action) {
    return std::any_of(Actions().begin(), Actions().end(), [&](const BindableAction& a) { return a.name == action; });
}

// KeyMap's main key of an action.
SDL_Scancode DefaultKey(std::string_view action) {
    for (const KeyBinding& b : KeyBindings()) {
        if (b.name == action) return b.key;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

std::span<const BindableAction> BindableActions() { return Actions(); }

bool ReservedKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_F3 || key == SDL_SCANCODE_F12 ||
           key == SDL_SCANCODE_UNKNOWN;
}

std::string KeyName(SDL_Scancode key) { return SDL_GetScancodeName(key); }

std::optional<SDL_Scancode> KeyNamed(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // SDL's own lookup ignores case too, but wants a NUL-terminated string.
    const SDL_Scancode key = SDL_GetScancodeFromName(std::string(name).c_str());
    if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return key;
}

PlayerKeys::PlayerKeys(const std::map<std::string, SDL_Scancode, std::less<>>& mainKeys) {
    for (const auto& [action, key] : mainKeys) Bind(action, key);
}

SDL_Scancode PlayerKeys::MainKey(std::string_view action) const {
    if (const auto it = main_.find(action); it != main_.end()) return it->second;
    return Bindable(action) ? DefaultKey(action) : SDL_SCANCODE_UNKNOWN;
}

std::optional<std::string_view> PlayerKeys::ButtonFor(SDL_Scancode key) const {
    // A main key first: the player's choice beats a spare key of the table.
    for (const BindableAction& action : Actions()) {
        if (MainKey(action.name) == key) return action.name;
    }
    for (const KeyBinding& b : KeyBindings()) {
        if (b.key != key) continue;
        // The table's main key of a bindable action that now has another key is free.
        if (Bindable(b.name) && DefaultKey(b.name) == key) return std::nullopt;
        return b.name;
    }
    return std::nullopt;
}

bool PlayerKeys::Bind(std::string_view action, SDL_Scancode key) {
    if (ReservedKey(key) || !Bindable(action)) return false;
    const SDL_Scancode old = MainKey(action);
    if (old == key) return true;
    for (const BindableAction& other : Actions()) {
        if (other.name != action && MainKey(other.name) == key) {
            main_[std::string(other.name)] = old;
            break;
        }
    }
    main_[std::string(action)] = key;
    // Keep only what differs from the table.
    std::erase_if(main_, [](const auto& entry) { return DefaultKey(entry.first) == entry.second; });
    return true;
}

std::map<std::string, SDL_Scancode, std::less<>> PlayerKeys::Changes() const { return main_; }

}  // namespace desktop
