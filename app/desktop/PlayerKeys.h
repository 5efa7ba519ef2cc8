// app/desktop/PlayerKeys.h: the keyboard bindings in use: KeyMap's table with the player's own
// choices (the settings screen's "press a key to bind") laid over it.
//
// Each action the player may bind (every button name of KeyMap's keyboard table, in its order,
// except those on a key the front end keeps for itself) has one main key, the first key
// KeyMap gives it. The other keys of the table (the arrow keys, Left Ctrl, P) stay as spare keys
// of their button unless that key is now some action's main key. Binding an action to a key
// that is another action's main key swaps the two, so no action is ever left without a key.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <SDL.h>

namespace desktop {

/// An input button the player can give another key.
struct BindableAction {
    std::string_view name;   ///< the input button
    std::string_view label;  ///< what the settings screen calls it (Chinese)
};

/// The actions the settings screen lists, in KeyMap's order.
std::span<const BindableAction> BindableActions();

/// Keys the front end keeps for itself (Escape, F3, F12): never bound to an action.
bool ReservedKey(SDL_Scancode key);

/// A key's name as SDL writes it ("W", "Left Shift"); the settings file stores keys so.
std::string KeyName(SDL_Scancode key);
/// The key of a name written by KeyName (case does not matter); none for an unknown name.
std::optional<SDL_Scancode> KeyNamed(std::string_view name);

/// The bindings in use.
class PlayerKeys {
public:
    /// KeyMap's bindings, unchanged.
    PlayerKeys() = default;
    /// KeyMap's bindings with these main keys (action name → key) laid over them in order;
    /// entries for unknown actions or reserved keys are skipped.
    explicit PlayerKeys(const std::map<std::string, SDL_Scancode, std::less<>>& mainKeys);

    /// The button a key holds, or none.
    std::optional<std::string_view> ButtonFor(SDL_Scancode key) const;
    /// The main key of an action (SDL_SCANCODE_UNKNOWN for a name that is not bindable).
    SDL_Scancode MainKey(std::string_view action) const;
    /// Makes `key` the action's main key; an action that had it as its main key takes the
    /// action's old key. False (and nothing changes) for a reserved key or an unknown action.
    bool Bind(std::string_view action, SDL_Scancode key);
    /// The main keys that differ from KeyMap's, by action: what the settings file keeps.
    std::map<std::string, SDL_Scancode, std::less<>> Changes() const;

private:
    std::map<std::string, SDL_Scancode, std::less<>> main_;  // only the changed ones
};

}  // namespace desktop
