// A small level for NPCs: the walker's level (a physics world, a floor, the player as the game
// builds it) with the navigation module, the "NPC Manager" registry, cover blocks, and NPCs made
// in code the way the NPC templates are laid out: a root with its agent, damage, weapon and mind,
// and one body part on the NPC body layer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/WaypointGroup.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/game/player/WalkerFixture.h"

namespace npc::test {

/// One NPC level, made after a fresh start; a test makes one per case.
class NpcLevel : public player::test::WalkerLevel {
public:
    /// Height of an NPC's eyes above its feet, metres.
    static constexpr float kEyes = 1.5f;

    NpcLevel() {
        nav.SetCacheFolder({});
        registry = &world.CreateObject("NPC Manager").AddComponent<NPCRegistry>();
    }

    /// The floor, and the navigation mesh baked over it and every block made so far.
    void BakeFloor() {
        Floor();
        Bake();
    }
    /// Bakes the mesh of what stands now (blocks made after it are not in the mesh).
    void Bake() {
        physics.SyncTransforms();
        nav.Bake(world);
    }
    /// A wall block `size` big standing on the floor at `centreXZ` (x, z).
    engine::BoxCollider& Wall(engine::Vec3 centreXZ, engine::Vec3 size) {
        return Box("Wall", size.y, size, centreXZ);
    }

    /// An NPC standing with its feet at `feet`, facing `yaw` degrees, with `setup` run on its
    /// AI and weapon before it comes alive.
    AI& Npc(const std::string& name, engine::Vec3 feet, float yaw = 0.0f,
            const std::function<void(AI&, NPCAttack&)>& setup = {}) {
        engine::GameObject& go = world.CreateObject(name);
        go.SetActive(false);
        go.transform().SetPosition(feet);
        go.transform().SetRotation(engine::math::Euler(0.0f, yaw, 0.0f));
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.4f;
        agent.height = 1.8f;
        auto& damage = go.AddComponent<CharacterDamage>();
        damage.hitPoints = damage.initialHitPoints = 100.0f;
        auto& attack = go.AddComponent<NPCAttack>();
        auto& ai = go.AddComponent<AI>();
        ai.eyeHeight = kEyes;
        engine::GameObject& part = world.CreateObject("Body", &go.transform());
        part.SetLayer(layers::kNpcBody);
        auto& bodyCapsule = part.AddComponent<engine::CapsuleCollider>();
        bodyCapsule.center = engine::Vec3(0.0f, 0.9f, 0.0f);
        bodyCapsule.radius = 0.3f;
        bodyCapsule.height = 1.8f;
        part.AddComponent<LocationDamage>().AIComponent = ai;
        if (setup) setup(ai, attack);
        go.SetActive(true);
        physics.SyncTransforms();
        return ai;
    }

    /// A route of points at these places, in walking order.
    WaypointGroup& Route(std::initializer_list<engine::Vec3> points) {
        engine::GameObject& go = world.CreateObject("Route");
        auto& group = go.AddComponent<WaypointGroup>();
        int i = 0;
        for (engine::Vec3 p : points) {
            engine::GameObject& point = world.CreateObject("Point" + std::to_string(i++), &go.transform());
            point.transform().SetPosition(p);
            group.wayPoints.emplace_back(&point.transform());
        }
        return group;
    }

    /// Gives the player a held gun (the inventory's current weapon), silenced or not.
    weapons::WeaponBehavior& Gun(bool silent = false) {
        engine::GameObject& holder = world.CreateObject("Weapons", &camera->transform());
        auto& inventory = holder.AddComponent<weapons::PlayerWeapons>();
        engine::GameObject& gun = world.CreateObject("Gun", &holder.transform());
        gun.SetActive(false);  // only its fields are read: the last shot, silenced shots
        auto& weapon = gun.AddComponent<weapons::WeaponBehavior>();
        weapon.silentShots = silent;
        inventory.CurrentWeaponBehaviorComponent = weapon;
        return weapon;
    }

    /// The distance along the ground between an NPC and a point, metres.
    static float Flat(const AI& ai, engine::Vec3 p) {
        const engine::Vec3 a = ai.transform().position();
        return std::hypot(a.x - p.x, a.z - p.z);
    }

    engine::Navigation& nav = world.AddSubsystem<engine::Navigation>();
    NPCRegistry* registry = nullptr;
};

}  // namespace npc::test
