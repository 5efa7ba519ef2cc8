// game/npc/BlastFlash.cpp
#include "game/npc/BlastFlash.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"

namespace npc {

// Makes a blast flash grow and then switch itself off. ShowBlastFlash detaches the waiting child
// before switching it on, so destroying the owner cannot take the flash along; OnEnable then
// restarts its age and Update drives its scale.
void BlastFlash::Describe(engine::TypeBuilder<BlastFlash>& t) {
    t.Name("BlastFlash")
        .Field("duration", &BlastFlash::duration)
        .Field("size", &BlastFlash::size)
        .State("age", &BlastFlash::age);
}

void BlastFlash::OnEnable() {
    age = 0.0f;
    transform().SetLocalScale(engine::Vec3(size * 0.2f));
}

void BlastFlash::Update() {
    age += world().time().deltaTime;
    const float share = duration > 0.0f ? std::min(age / duration, 1.0f) : 1.0f;
    // With size 6 the scale starts at 1.2, is 3.6 at half the duration and ends at 6.
    transform().SetLocalScale(engine::Vec3(size * (0.2f + 0.8f * share)));
    if (share >= 1.0f) gameObject().SetActive(false);
}

void ShowBlastFlash(engine::GameObject& owner) {
    BlastFlash* flash = owner.GetComponentInChildren<BlastFlash>(true);
    // A flash on the owner itself is refused, since only a child can be detached from it.
    if (flash == nullptr || &flash->gameObject() == &owner) return;
    flash->transform().SetParent(nullptr);
    flash->gameObject().SetActive(true);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::BlastFlash>();
namespace { const engine::Registration<npc::BlastFlash> registration; }
