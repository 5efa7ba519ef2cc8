// A small level around the player component: its input, its sound source, a walker, the health
// text, the survival life bar, the lost screen, the pause menu, the Brolda counter and
// placeholders, and a fade overlay template, in a world with input, host bridge and mixer.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/HealthText.h"
#include "game/player/InputControl.h"
#include "game/player/LevelLoadFade.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "tests/support/GameTest.h"

namespace progress::test {

inline constexpr float kStep = 1.0f / 60.0f;
/// The health text's own colour in the fixture (a colour no warning uses).
inline constexpr engine::Color kOwnColor{0.2f, 0.8f, 0.3f, 1.0f};

class PlayerFixture : public game::test::GameTest {
protected:
    PlayerFixture() {
        for (const char* name : {"painLittle", "painBig", "painDrown", "die", "dieDrown", "blockSound",
                                 "enterBulletTime", "exitBulletTime"}) {
            clips.push_back(&engine::AudioClips::Add(engine::AudioClip{name, 0.5f, 44100, {}}));
        }
    }

    /// Builds the player with the store as the test left it; it starts on the first frame.
    void Build() {
        otherfx = &playerObject.AddComponent<engine::AudioSource>();
        walker = &playerObject.AddComponent<player::FPSRigidBodyWalker>();
        inputControl = &playerObject.AddComponent<player::InputControl>();
        fps = &playerObject.AddComponent<FPSPlayer>();
        FPSPlayer& p = *fps;
        p.otherfx = otherfx;
        p.painLittle = Clip("painLittle");
        p.painBig = Clip("painBig");
        p.painDrown = Clip("painDrown");
        p.die = Clip("die");
        p.dieDrown = Clip("dieDrown");
        p.blockSound = Clip("blockSound");
        p.enterBulletTimeFx = Clip("enterBulletTime");
        p.exitBulletTimeFx = Clip("exitBulletTime");
        p.bulletTimeSpeed = 0.3f;

        engine::GameObject& healthObject = world.CreateObject("Health");
        healthObject.AddComponent<engine::Text>().color = kOwnColor;
        healthText = &healthObject.AddComponent<player::HealthText>();
        p.HealthText = healthText;

        engine::GameObject& bar = world.CreateObject("LifeBar");
        lifeFill = &world.CreateObject("Fill", &bar.transform()).AddComponent<engine::Image>();
        p.lifeplayerbar = bar;

        p.lose = Inactive("Lose");
        p.pausemenu = Inactive("PauseMenu");
        engine::GameObject& counter = Inactive("Broldas");
        world.CreateObject("Count", &counter.transform()).AddComponent<engine::Text>().text = "x9";
        p.broldas = counter;
        p.Brolda0 = Inactive("Brolda0");
        p.Brolda1 = Inactive("Brolda1");
        p.Brolda2 = Inactive("Brolda2");
        p.Brolda3 = Inactive("Brolda3");
        p.Brolda4 = Inactive("Brolda4");

        engine::GameObject& fade = world.CreateTemplate("Fade");
        fade.AddComponent<engine::Image>();
        fade.AddComponent<player::LevelLoadFade>();
        p.levelLoadFadeObj = fade;

        Frames(1);
    }

    /// Builds the player in survival mode (it can be hurt).
    void BuildSurvival() {
        engine::Prefs::SetInt(keys::SurvivalMode, 1);
        Build();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    /// Holds a button for one frame, then lets it go for one frame.
    void Press(const char* button) {
        input.SetButton(button, true);
        Frames(1);
        input.SetButton(button, false);
        Frames(1);
    }

    /// The clips started so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const engine::SoundEvent& e : audio.started()) names.push_back(e.clip);
        return names;
    }
    /// How often a clip has started.
    long Count(const std::string& clip) const {
        const std::vector<std::string> names = Sounds();
        return std::count(names.begin(), names.end(), clip);
    }
    /// Number of fade overlays spawned (copies of the template in the scene).
    std::size_t FadeCopies() const { return world.FindObjectsOfType<player::LevelLoadFade>().size(); }

    static const engine::AudioClip* Clip(const char* name) { return engine::AudioClips::Find(name); }

public:  // open to the case tables' lambdas
    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::HostBridge& host = world.AddSubsystem<engine::HostBridge>();
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    engine::AudioSource* otherfx = nullptr;
    FPSPlayer* fps = nullptr;
    player::FPSRigidBodyWalker* walker = nullptr;
    player::InputControl* inputControl = nullptr;
    player::HealthText* healthText = nullptr;
    engine::Image* lifeFill = nullptr;
    std::vector<const engine::AudioClip*> clips;

private:
    engine::GameObject& Inactive(const char* name) {
        engine::GameObject& go = world.CreateObject(name);
        go.SetActive(false);
        return go;
    }
};

}  // namespace progress::test
