// game/level/ProgressBarFeed.cpp
#include "game/level/ProgressBarFeed.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/level/ProgressBarScript.h"
#include "game/progress/ProgressKeys.h"

namespace level {

// Turns hits into bar progress: the tag of the struck object picks the child's or the hunted
// character's path, and other tags add nothing.
void EnemyShotHit(const engine::GameObject& hit) {
    if (!hit.CompareTag("kid")) return;
    if (ProgressBarScript* bar = ProgressBarScript::Instance.get()) bar->AddValuekid(kChildHit);
}

void PlayerWeaponHit(const engine::GameObject& hit, float damage) {
    ProgressBarScript* bar = ProgressBarScript::Instance.get();
    if (bar == nullptr) return;
    if (hit.CompareTag("kid")) {
        bar->AddValuekid(kChildHit);
    } else if (hit.CompareTag("Zidozid")) {
        // The hunted character gets harder to wear down as the player's progress grows.
        const float factor = HuntFactor(engine::Prefs::GetInt(progress::keys::LevelUnlock));
        // At progress 5 a hit of 50 adds 50 × 0.001 = 0.05, so twenty fill the bar; at progress 11
        // it adds 0.005. A zero factor skips the call, since even adding 0 to a full bar would run
        // AddValue's full-bar branch.
        if (factor > 0.0f) bar->AddValue(damage * factor);
    }
}

float HuntFactor(int levelUnlock) {
    if (levelUnlock < 1) return 0.0f;
    if (levelUnlock <= 10) return 0.001f;
    if (levelUnlock <= 20) return 0.0001f;
    return 0.00001f;
}

}  // namespace level
