// The player as the game builds it, walking on a floor (the walker's own fixture), with a rifle
// under its camera in a weapon holder of three sound sources, and its sights.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/player/Ironsights.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/game/player/WalkerFixture.h"

namespace weapons::test {

class WalkerGun : public game::test::GameTest {
protected:
    WalkerGun() {
        level.Floor();
        level.withViewLook = true;
        level.Spawn();
        sights = &level.walker->gameObject().AddComponent<player::Ironsights>();
        engine::GameObject& holder = level.world.CreateObject("Weapons", &level.camera->transform());
        for (int i = 0; i < 3; ++i) holder.AddComponent<engine::AudioSource>().playOnAwake = false;
        engine::GameObject& gunObject = level.world.CreateObject("Rifle", &holder.transform());
        gunObject.SetActive(false);
        gun = &gunObject.AddComponent<WeaponBehavior>();
        gun->bulletsPerClip = 30;
        gun->bulletsToReload = 30;
        gun->reloadTime = 1.0f;
        gun->ammo = 90;
        gun->reloadSnd = player::test::WalkerLevel::Clip("reload");
    }
    /// Brings the rifle up with `inClip` bullets and lets `settle` seconds of the level pass
    /// (its first 2 s allow no reload).
    void Raise(int inClip, float settle = 2.5f) {
        gun->bulletsLeft = inClip;
        gun->gameObject().SetActive(true);
        gun->InitializeWeapon();
        level.player->WeaponBehaviorComponent = gun;
        level.world.FlushStarts();
        level.Run(settle);
    }

    player::test::WalkerLevel level;
    player::Ironsights* sights = nullptr;
    WeaponBehavior* gun = nullptr;
};

}  // namespace weapons::test
