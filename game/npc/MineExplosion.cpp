/*
 * Turns a step onto the mine or a damage call into one delayed blast, then hides the mine and
 * removes it. Both ways in start the same named routine, Detonate, which marks the mine as
 * detonated before its first wait. That flag shuts out later contacts and damage, while triggered
 * guards the contact path alone.
 */
#include "game/npc/MineExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/common/Layers.h"
#include "game/npc/Blast.h"
#include "game/npc/BlastFlash.h"

namespace npc {

void MineExplosion::Describe(engine::TypeBuilder<MineExplosion>& t) {
    t.Name("MineExplosion")
        .Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("radius", &MineExplosion::radius)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .State("triggered", &MineExplosion::triggered)
        .State("detonated", &MineExplosion::detonated)
        .State("inPosition", &MineExplosion::inPosition)
        .State("explodePos", &MineExplosion::explodePos)
        .Op("ApplyDamage", &MineExplosion::ApplyDamage)
        .Op("Detonate", &MineExplosion::Detonate);
}

void MineExplosion::OnTriggerEnter(engine::Collider& other) {
    // Other trigger volumes are passed over, so a contact counts only when a solid collider on one
    // of the two layers below enters.
    if (other.isTrigger || triggered || detonated) return;
    const int layer = other.gameObject().layer();
    if (layer != layers::kPlayer && layer != layers::kNpcBody) return;
    triggered = true;
    // The triggered flag already blocks repeats; with the sphere off, it raises no more enter
    // events either.
    if (auto* trigger = gameObject().GetComponent<engine::SphereCollider>()) trigger->SetEnabled(false);
    StartRoutine("Detonate", Detonate());
}

void MineExplosion::ApplyDamage(float /*damage*/) {
    if (detonated) return;
    // Clears a Detonate that was started but has not yet reached its first line, so two copies
    // cannot run side by side.
    StopRoutine("Detonate");
    StartRoutine("Detonate", Detonate());
}

engine::Routine MineExplosion::Detonate() {
    // Set before the wait, so damage arriving during the delay neither restarts nor shortens it.
    detonated = true;
    if (beepFx != nullptr) {
        if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(beepFx, 1.0f);
    }
    co_await engine::WaitSeconds(damageDelay);
    // Taken after the delay, so the effect and the blast share the mine's current position.
    explodePos = transform().position();
    if (const engine::GameObject* effect = explosionFX.get()) {
        world().Instantiate(*effect, explodePos, transform().rotation());
    }
    ShowBlastFlash(gameObject());
    // No obstruction mask is filled in here, unlike in ExplosiveObject, so the default of
    // BlastSpec applies.
    BlastSpec blast;
    blast.centre = explodePos;
    blast.damage = explosionDamage;
    blast.radius = radius;
    blast.force = blastForce;
    blast.mask = blastMask;
    SetOffBlast(blast, &gameObject(), &transform());
    // A mine is spent: it leaves the level once its blast is out.
    for (engine::Renderer* mesh : gameObject().GetComponents<engine::Renderer>()) mesh->SetEnabled(false);
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) collider->SetEnabled(false);
    // The mine lingers for 2 s with its renderers and colliders off, then the whole object is
    // destroyed.
    co_await engine::WaitSeconds(2.0f);
    world().Destroy(gameObject());
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::MineExplosion>();
namespace { const engine::Registration<npc::MineExplosion> registration; }
