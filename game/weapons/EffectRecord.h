// game/weapons/EffectRecord.h: what the weapon effects did that a headless run cannot see: impact
// and explosion effects restarted, bullet marks placed and handed back, muzzle and weapon lights
// switched, shells ejected. The headless runner writes the list into its report; the window
// shows the same things drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace engine { class GameObject; }

namespace weapons {

/// One thing an effect did, in the order it happened.
struct EffectEvent {
    std::string kind;        ///< "impact", "explosion", "mark", "mark_returned", "muzzle_flash",
                             ///< "muzzle_light_on", "muzzle_light_off", "shell",
                             ///< "weapon_light_on", "weapon_light_off"
    std::string object;      ///< path of the object that shows it
    std::string detail;      ///< the surface tag of an impact or a mark, else ""
    engine::Vec3 position{0.0f};  ///< world position of the object when it happened, metres
    int poolEntry = -1;      ///< for a copy of the level's pool: its entry, else −1
    int poolSlot = -1;       ///< for a copy of the level's pool: its slot in the entry, else −1
};

/// The effects of the running process, oldest first; cleared with the game's statics. Nothing is
/// kept until a front end asks for it (the headless runner does), so a long session in the
/// window does not grow a list nobody reads.
class EffectRecord {
public:
    /// Starts or stops keeping what Note is told (off at the start).
    static void SetRecording(bool on);
    /// Notes (while recording) that object did kind, with an optional detail, at its position.
    static void Note(std::string_view kind, const engine::GameObject& object, std::string_view detail = {});
    /// Everything noted since the last Clear.
    static const std::vector<EffectEvent>& Events();
    /// Forgets everything noted.
    static void Clear();
};

}  // namespace weapons
