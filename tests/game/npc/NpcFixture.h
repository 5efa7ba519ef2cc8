// A small level for NPC damage: physics, sound and animation modules, a player with a capsule,
// the two score pop-ups (their own points 0, so only the kill or break reward shows) and the
// Brolda counter, and builders for NPCs of several body parts, barrels and breakables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/RemoveBody.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/Score.h"
#include "tests/support/GameTest.h"

namespace npc::test {

inline constexpr float kStep = 1.0f / 60.0f;

/// One NPC as the builders make it.
struct Npc {
    engine::GameObject* root = nullptr;
    AI* ai = nullptr;
    CharacterDamage* damage = nullptr;
    engine::Animation* animation = nullptr;
    std::vector<LocationDamage*> parts;  ///< "Legs", "Chest", "Head" (none for a one-body NPC)
};

class NpcFixture : public game::test::GameTest {
protected:
    NpcFixture() {
        world.time().fixedDeltaTime = 0.02f;
        for (const char* name : {"gshot", "idle", "die"}) {
            engine::AnimationClips::Add(engine::AnimationClip{name, 0.5f, engine::WrapMode::Default, {}});
        }
        dieSound = &engine::AudioClips::Add(engine::AudioClip{"npcDie", 0.5f, 44100, {}});
        breakSound = &engine::AudioClips::Add(engine::AudioClip{"break", 0.2f, 44100, {}});

        playerObject.SetLayer(layers::kPlayer);
        playerObject.transform().SetPosition(engine::Vec3(0.0f, 1.0f, -10.0f));
        playerObject.AddComponent<engine::CapsuleCollider>().height = 2.0f;
        playerObject.AddComponent<engine::AudioSource>();
        fps = &playerObject.AddComponent<progress::FPSPlayer>();
        fps->otherfx = playerObject.GetComponent<engine::AudioSource>();
        fps->breakSound = breakSound;
        fps->Score = Popup("Score", popupText);
        fps->ScoreBrolda = Popup("ScoreBrolda", broldaPopupText);
        engine::GameObject& counter = world.CreateObject("broldas");
        broldaCount = &world.CreateObject("Count", &counter.transform()).AddComponent<engine::Text>();
        fps->broldas = counter;
    }

    /// An NPC at `at`: a root with its behaviour and damage, and `parts` body parts (0 makes
    /// an NPC whose root is its one body).
    Npc MakeNpc(const std::string& name, engine::Vec3 at, float hitPoints, int parts = 3) {
        Npc npc;
        npc.root = &world.CreateObject(name);
        npc.root->SetLayer(layers::kNpcBody);
        npc.root->transform().SetPosition(at);
        npc.animation = &npc.root->AddComponent<engine::Animation>();
        npc.animation->playAutomatically = false;
        for (const char* clip : {"gshot", "idle", "die"}) npc.animation->clips.push_back(engine::AnimationClips::Find(clip));
        npc.ai = &npc.root->AddComponent<AI>();
        npc.ai->AnimationComponent = npc.animation;
        npc.ai->factionNum = 3;
        npc.damage = &npc.root->AddComponent<CharacterDamage>();
        npc.damage->initialHitPoints = hitPoints;
        npc.damage->sloMoKillChance = 0.0f;
        npc.ai->CharacterDamageComponent = npc.damage;
        if (parts == 0) {
            npc.root->AddComponent<engine::CapsuleCollider>();
            npc.root->AddComponent<engine::Rigidbody>().isKinematic = true;
        }
        const char* names[] = {"Legs", "Chest", "Head"};
        for (int i = 0; i < parts && i < 3; ++i) {
            engine::GameObject& part = world.CreateObject(names[i], &npc.root->transform());
            part.SetLayer(layers::kNpcBody);
            part.transform().SetLocalPosition(engine::Vec3(0.0f, 0.3f + 0.6f * static_cast<float>(i), 0.0f));
            part.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.4f, 0.5f, 0.3f);
            part.AddComponent<engine::Rigidbody>();
            auto& location = part.AddComponent<LocationDamage>();
            location.AIComponent = npc.ai;
            npc.parts.push_back(&location);
            npc.ai->colliders.emplace_back(part.GetComponent<engine::Collider>());
        }
        // The damage component collects its bodies when enabled: once more, now they exist.
        npc.damage->SetEnabled(false);
        npc.damage->SetEnabled(true);
        engine::Physics::SyncTransforms();
        return npc;
    }

    /// A barrel at `at` that blasts everything on the world and NPC layers.
    ExplosiveObject& MakeBarrel(const std::string& name, engine::Vec3 at) {
        engine::GameObject& barrel = world.CreateObject(name);
        barrel.transform().SetPosition(at);
        barrel.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.6f, 1.0f, 0.6f);
        auto& explosive = barrel.AddComponent<ExplosiveObject>();
        explosive.blastMask = layers::MaskOf(layers::kWorld, layers::kPlayer, layers::kNpcBody);
        engine::Physics::SyncTransforms();
        return explosive;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    /// Hits an NPC the way the player's gun does (the player's own transform as the weapon's).
    void PlayerShot(CharacterDamage& target, float damage, engine::Vec3 direction = engine::Vec3(0, 0, 1)) {
        target.ApplyDamage(damage, direction, engine::Vec3(0.0f, 1.0f, -10.0f), &playerObject.transform(), true,
                           false);
    }

    static int Store(std::string_view key) { return engine::Prefs::GetInt(key); }

public:
    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::AnimationSystem& animations = world.AddSubsystem<engine::AnimationSystem>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    progress::FPSPlayer* fps = nullptr;
    engine::Text* popupText = nullptr;
    engine::Text* broldaPopupText = nullptr;
    engine::Text* broldaCount = nullptr;
    const engine::AudioClip* dieSound = nullptr;
    const engine::AudioClip* breakSound = nullptr;

private:
    /// A pop-up switched off, with its text two levels down and its own points 0.
    engine::GameObject& Popup(const std::string& name, engine::Text*& text) {
        engine::GameObject& popup = world.CreateObject(name);
        popup.AddComponent<progress::Score>().score = 0;
        engine::GameObject& frame = world.CreateObject("Frame", &popup.transform());
        text = &world.CreateObject("Label", &frame.transform()).AddComponent<engine::Text>();
        popup.SetActive(false);
        return popup;
    }
};

}  // namespace npc::test
