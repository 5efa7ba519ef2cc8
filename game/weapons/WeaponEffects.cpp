/*
 * Shows and sounds the result of weapon hits: an effect object and a clip at the point of impact,
 * a mark left on the surface, and a separate effect for explosions. The collider's tag drives both
 * the impact and the mark path, choosing among lists set up per surface kind. Start has to run
 * first, since it finds the player's components and frees the effect objects from the player. The
 * chosen effect, sound, volume and mark number are kept in members, so a choice lasts until a
 * later hit replaces it. Effect objects are reused in place, while marks come from the object pool
 * and are attached to what was hit.
 */
#include "game/weapons/WeaponEffects.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/store/Prefs.h"
#include "game/common/Layers.h"
#include "game/effects/MeshFracture.h"
#include "game/level/ProgressBarScript.h"
#include "game/npc/AI.h"
#include "game/npc/LocationDamage.h"
#include "game/player/PlayerParts.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/EffectRecord.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"

namespace weapons {

void WeaponEffects::Describe(engine::TypeBuilder<WeaponEffects>& t) {
    t.Name("WeaponEffects")
        .Field("dirtImpact", &WeaponEffects::dirtImpact)
        .Field("metalImpact", &WeaponEffects::metalImpact)
        .Field("woodImpact", &WeaponEffects::woodImpact)
        .Field("waterImpact", &WeaponEffects::waterImpact)
        .Field("glassImpact", &WeaponEffects::glassImpact)
        .Field("fleshImpact", &WeaponEffects::fleshImpact)
        .Field("stoneImpact", &WeaponEffects::stoneImpact)
        .Field("explosion", &WeaponEffects::explosion)
        .State("impactObj", &WeaponEffects::impactObj)
        .Field("dirtMarksID", &WeaponEffects::dirtMarksID)
        .Field("metalMarksID", &WeaponEffects::metalMarksID)
        .Field("woodMarksID", &WeaponEffects::woodMarksID)
        .Field("glassMarksID", &WeaponEffects::glassMarksID)
        .Field("stoneMarksID", &WeaponEffects::stoneMarksID)
        .Field("dirtMarksMeleeID", &WeaponEffects::dirtMarksMeleeID)
        .Field("metalMarksMeleeID", &WeaponEffects::metalMarksMeleeID)
        .Field("woodMarksMeleeID", &WeaponEffects::woodMarksMeleeID)
        .State("markObjID", &WeaponEffects::markObjID)
        .Field("defaultImpactSounds", &WeaponEffects::defaultImpactSounds)
        .Field("metalImpactSounds", &WeaponEffects::metalImpactSounds)
        .Field("woodImpactSounds", &WeaponEffects::woodImpactSounds)
        .Field("waterImpactSounds", &WeaponEffects::waterImpactSounds)
        .Field("glassImpactSounds", &WeaponEffects::glassImpactSounds)
        .Field("fleshImpactSounds", &WeaponEffects::fleshImpactSounds)
        .Field("stoneImpactSounds", &WeaponEffects::stoneImpactSounds)
        .Field("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee)
        .Field("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee)
        .Field("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee)
        .Field("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee)
        .Field("stoneImpactSoundsMelee", &WeaponEffects::stoneImpactSoundsMelee)
        .State("hitSound", &WeaponEffects::hitSound)
        .State("hitVolumeAmt", &WeaponEffects::hitVolumeAmt)
        .State("PlayerWeaponsComponent", &WeaponEffects::PlayerWeaponsComponent)
        .State("WeaponBehaviorComponent", &WeaponEffects::WeaponBehaviorComponent)
        .State("FPSWalkerComponent", &WeaponEffects::FPSWalkerComponent)
        .State("weaponObj", &WeaponEffects::weaponObj)
        .Op("ExplosionEffect", &WeaponEffects::ExplosionEffect);
}

namespace {

/// Surfaces that never take a mark: flesh, water, pickups, the level's characters, fragments of
/// shattered meshes, interactive pieces and anything untagged.
constexpr std::array<std::string_view, 10> kNoMarkTags{"NoHitMark", "PickUp",   "Flesh",
                                                        "Zidozid",   "kid",      "Water",
                                                        effects::MeshFracture::fragmentTag,
                                                        "Tovin",     "Interactable", "Untagged"};

/// The hunt bar's gain per point of weapon damage: it falls as the player gets further.
float HuntBarFactor(int levelUnlock) {
    // Both limits are inclusive: a hit for 50 damage adds 0.05 at level 10 but only 0.005 at level
    // 11, and 0.0005 from level 21 on.
    if (levelUnlock <= 10) return 0.001f;
    if (levelUnlock <= 20) return 0.0001f;
    return 0.00001f;
}

/// A uniformly random entry of a list that is not empty.
template <class T>
const T& Pick(const std::vector<T>& list) {
    // The result is used directly as an index, so this relies on the integer Range leaving out its
    // upper bound. Callers check for an empty list first, because there would be no valid index to
    // return.
    const int index = engine::world().random().Range(0, static_cast<int>(list.size()));
    return list[static_cast<std::size_t>(index)];
}

// The comparison is exact, so a scale of 1.0001 already counts as scaled.
bool IsUnitScale(engine::Vec3 scale) { return scale == engine::Vec3(1.0f); }

}  // namespace

void WeaponEffects::Start() {
    // The player's parts are looked up from this object first; the scene-wide search is only the
    // fallback when that finds nothing.
    player::PlayerParts parts = player::PlayerParts::Of(gameObject());
    if (!parts) parts = player::PlayerParts::InScene();
    PlayerWeaponsComponent = parts.inventory;
    FPSWalkerComponent = parts.walker;
    weaponObj = parts.weaponObj;
    if (weapons::WeaponBehavior* held = parts.currentWeapon()) WeaponBehaviorComponent = held;
    // The effect objects travel in the player's template; in the level they stand on their own,
    // so that an impact stays where it happened while the player moves on.
    for (engine::Ref<engine::GameObject>* effect :
         {&dirtImpact, &metalImpact, &woodImpact, &waterImpact, &glassImpact, &fleshImpact, &stoneImpact, &explosion}) {
        engine::GameObject* object = effect->get();
        // Only effects still below this transform are detached; one that already stands elsewhere
        // keeps its parent, and an unset one is skipped.
        if (object != nullptr && object->transform().IsChildOf(transform())) object->transform().SetParent(nullptr);
    }
}

// Picks effect and sound from the collider's tag, places the effect, then plays the sound at a
// volume set by the kind of attack. A null collider gives an empty tag and so ends in the last
// branch, with the metal effect and the default sounds. A zero rayNormal means that no surface
// direction is known.
void WeaponEffects::ImpactEffects(engine::Collider* hitcol, engine::Vec3 hitPoint, bool NpcAttack, bool meleeAttack,
                                  engine::Vec3 rayNormal) {
    if (PlayerWeaponsComponent) {
        const player::PlayerParts parts = player::PlayerParts::Of(PlayerWeaponsComponent->gameObject());
        // The held weapon is read again at each impact, because the player may have switched since
        // Start. With no weapon in hand the previous one stays, and the volume choice below then
        // uses it.
        if (weapons::WeaponBehavior* held = parts.currentWeapon()) WeaponBehaviorComponent = held;
    }
    const std::string tag = hitcol != nullptr ? hitcol->gameObject().tag() : std::string();
    // Stays null when a branch sets hitSound itself, which makes the random pick after the
    // branches leave that choice alone.
    const std::vector<const engine::AudioClip*>* sounds = nullptr;
    if (tag == "Wood") {
        impactObj = woodImpact;
        sounds = meleeAttack ? &woodImpactSoundsMelee : &woodImpactSounds;
    } else if (tag == "Stone") {
        impactObj = stoneImpact;
        sounds = meleeAttack ? &stoneImpactSoundsMelee : &stoneImpactSounds;
    } else if (tag == "Metal") {
        impactObj = metalImpact;
        sounds = meleeAttack ? &metalImpactSoundsMelee : &metalImpactSounds;
    } else if (tag == "Dirt") {
        impactObj = dirtImpact;
        sounds = meleeAttack ? &defaultImpactSoundsMelee : &defaultImpactSounds;
    } else if (tag == "Flesh" || tag == "kid" || tag == "Zidozid") {
        impactObj = fleshImpact;
        sounds = meleeAttack ? &fleshImpactSoundsMelee : &fleshImpactSounds;
        level::ProgressBarScript* bar = level::ProgressBarScript::Instance.get();
        // A fixed step, whatever the weapon's damage; the other tag's gain below scales with
        // damage and level.
        if (tag == "kid" && bar != nullptr) bar->AddValuekid(0.1f);
        if (tag == "Zidozid" && bar != nullptr) {
            const int levelUnlock = engine::Prefs::GetInt(progress::keys::LevelUnlock);
            const weapons::WeaponBehavior* held = player::PlayerParts::InScene().currentWeapon();
            if (levelUnlock >= 1 && held != nullptr) {
                // With 40 damage at level 15 the gain is 40 * 0.0001 = 0.004. Below level 1, or
                // with no weapon held, the bar does not move.
                bar->AddValue(static_cast<float>(held->damage) * HuntBarFactor(levelUnlock));
            }
        }
    } else if (tag == "Glass") {
        impactObj = glassImpact;
        // Glass and water have a single sound list each, so melee hits share it with shots.
        sounds = &glassImpactSounds;
    } else if (tag == "Water") {
        impactObj = waterImpact;
        sounds = &waterImpactSounds;
    } else if (tag == "Tovin") {
        impactObj = dirtImpact;
        if (!fleshImpactSoundsMelee.empty() && fleshImpactSoundsMelee.front() != nullptr) {
            // Takes the first clip of the flesh melee list rather than a random one, for shots as
            // well as melee hits. If it is missing, the last impact's sound stays.
            hitSound = fleshImpactSoundsMelee.front();
        }
        // The sleeping character wakes when it is shot.
        if (engine::Transform* parent = hitcol->transform().parent()) {
            if (auto* ai = parent->gameObject().GetComponent<npc::AI>()) {
                ai->SetEnabled(true);
                ai->tovin = true;
            }
        }
        if (auto* location = hitcol->gameObject().GetComponent<npc::LocationDamage>()) location->hittovin();
    } else {
        impactObj = metalImpact;
        sounds = meleeAttack ? &defaultImpactSoundsMelee : &defaultImpactSounds;
    }
    // A list whose first entry is missing keeps the last impact's sound.
    if (sounds != nullptr && !sounds->empty() && sounds->front() != nullptr) hitSound = Pick(*sounds);

    if (engine::GameObject* effect = impactObj.get()) {
        // One object serves all impacts that choose it, so it may still be active from the last
        // one; switching it off and on starts it afresh. A new impact therefore moves the effect
        // away from the earlier spot.
        effect->SetActive(false);
        effect->SetActive(true);
        effect->transform().SetPosition(hitPoint);
        // A zero vector gives no direction to turn towards, so a fixed rotation is used; otherwise
        // the effect's up axis is turned onto the normal.
        const bool noNormal = rayNormal == engine::Vec3(0.0f);
        effect->transform().SetRotation(noNormal ? engine::math::Euler(0.0f, 1.0f, 0.0f)
                                                 : engine::math::FromToRotation(engine::Vec3(0.0f, 1.0f, 0.0f), rayNormal));
        EffectRecord::Note("impact", *effect, tag);
    }

    const weapons::WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // The order of the tests matters: a semi-automatic weapon with 8 projectiles gets 0.2, not
    // 1.0, because the projectile count is tested first. NPC attacks and active melee come before
    // both, and a missing weapon falls through to 0.8.
    if (NpcAttack || (weapon != nullptr && weapon->meleeActive)) {
        hitVolumeAmt = 1.0f;
    } else if (weapon != nullptr && weapon->projectileCount >= 2) {
        hitVolumeAmt = 0.2f;
    } else if (weapon != nullptr && weapon->semiAuto) {
        hitVolumeAmt = 1.0f;
    } else {
        hitVolumeAmt = 0.8f;
    }
    PlayAudioAtPos::PlayClipAt(hitSound, hitPoint, hitVolumeAmt, 1.0f, 1.0f, 3.0f, 500.0f);
}

// Chooses a mark by surface tag, drops hits on things that take none, then spawns a pooled holder
// whose first child is the visible mark. The holder follows the surface and cancels its scale,
// while the child carries the mark's own rotation and size.
void WeaponEffects::BulletMarks(const WeaponBehavior::ShotHit& hit, bool meleeAttack) {
    engine::Collider* collider = hit.collider.get();
    const std::string tag = collider != nullptr ? collider->gameObject().tag() : std::string();
    const std::vector<int>* marks = nullptr;
    if (tag == "Dirt") marks = meleeAttack ? &dirtMarksMeleeID : &dirtMarksID;
    if (tag == "Metal") marks = meleeAttack ? &metalMarksMeleeID : &metalMarksID;
    if (tag == "Wood") marks = meleeAttack ? &woodMarksMeleeID : &woodMarksID;
    if (tag == "Glass") marks = &glassMarksID;
    if (tag == "Stone" && !meleeAttack) marks = &stoneMarksID;
    if (marks != nullptr) {
        // Pick needs at least one entry, so this return also protects the call below.
        if (marks->empty()) return;  // a surface kind without marks in this level takes none
        markObjID = Pick(*marks);
    }

    if (collider == nullptr) return;
    const int layer = collider->gameObject().layer();
    // The layer and tag filters both apply: an object with an ordinary tag is still refused when
    // it is on one of these layers.
    if (layer == layers::kNoMarks || layer == layers::kNpcBody) return;
    if (std::find(kNoMarkTags.begin(), kNoMarkTags.end(), tag) != kNoMarkTags.end()) return;
    engine::Transform* surface = hit.transform.get();
    if (surface == nullptr) surface = &collider->transform();

    OrvObjectPool* pool = OrvObjectPool::instance.get();
    if (pool == nullptr) return;
    // The small offset along the normal lifts the mark off the surface, so that the two do not
    // flicker through each other.
    engine::GameObject* spawned = pool->SpawnPooledObj(markObjID, hit.point + hit.normal * 0.025f, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (spawned == nullptr) return;
    engine::Transform& holder = spawned->transform();
    engine::Transform* mark = holder.childCount() > 0 ? holder.GetChild(0) : nullptr;
    if (mark == nullptr) return;
    if (auto* fade = mark->gameObject().GetComponent<FadeOutDecals>()) fade->InitializeDecal();

    // The mark lies flat on the surface and keeps its size however the surface is scaled.
    mark->SetParent(nullptr);
    // The mark is turned while it has no parent, so neither this rotation nor its saved scale is
    // affected by the changes made to the holder next.
    mark->SetRotation(engine::math::FromToRotation(engine::Vec3(0.0f, 1.0f, 0.0f), hit.normal));
    const engine::Vec3 markScale = mark->localScale();
    holder.SetParent(surface);
    holder.SetLocalScale(engine::Vec3(1.0f));
    // The holder's axes must line up with the surface's, because the counter scale below works
    // axis by axis.
    holder.SetRotation(surface->rotation());
    engine::Vec3 counterScale(1.0f);
    if (!IsUnitScale(surface->localScale())) {
        if (surface->IsRoot()) {
            // A root surface scaled (2, 1, 4) gives the holder (0.5, 1, 0.25), so that the product
            // is 1 on each axis.
            counterScale = engine::math::Reciprocal(surface->localScale());
        } else if (!IsUnitScale(surface->parent()->localScale())) {
            counterScale = engine::math::Reciprocal(surface->parent()->localScale());
        }
    }
    holder.SetLocalScale(counterScale);
    mark->SetParent(&holder);
    // Set again after the mark is back under the holder, so that the saved size holds whatever
    // reparenting did to the local scale.
    mark->SetLocalScale(markScale);

    engine::Random& random = world().random();
    if (!meleeAttack) {
        // One random value serves both x and z, so a mark of scale 1 ends between 0.75 and 1.25
        // with both sides changed alike. The y axis points along the normal and is left as it is.
        const float r = random.Range(-0.25f, 0.25f);
        mark->SetLocalScale(mark->localScale() + engine::Vec3(r, 0.0f, r));
        mark->RotateAround(hit.point, hit.normal, static_cast<float>(random.Range(-50, 50)));
    } else {
        // Turning about the normal varies the look while the mark stays flat. Melee marks get a
        // wider turn than shots but keep their size.
        mark->RotateAround(hit.point, hit.normal, static_cast<float>(random.Range(-70, 70)));
    }
    EffectRecord::Note("mark", *spawned, tag);
}

// Moves the single explosion object to the position before switching it off and on, so it restarts
// at the new place. A second explosion takes the object over from the first, and without an effect
// set the call does nothing.
void WeaponEffects::ExplosionEffect(engine::Vec3 position) {
    engine::GameObject* effect = explosion.get();
    if (effect == nullptr) return;
    effect->transform().SetPosition(position);
    effect->SetActive(false);
    effect->SetActive(true);
    EffectRecord::Note("explosion", *effect);
}

}  // namespace weapons

// The explicit instantiation places the type information for this class in this translation unit;
// the registration object below does its work in its constructor, during static initialization, so
// nothing has to call it.
template const engine::TypeInfo& engine::TypeOf<weapons::WeaponEffects>();
namespace { const engine::Registration<weapons::WeaponEffects> registration; }
