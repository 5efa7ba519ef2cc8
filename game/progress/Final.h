// game/progress/Final.h: the end-of-level screen: freezes the level, shows kills, score and time,
// and offers retry, the main menu or the next level, each through the loading scene. The screen
// is drawn over everything else while it shows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"

namespace engine { template <class T> class TypeBuilder; }
namespace npc { class WaveManager; }

namespace progress {

class Final : public engine::Behaviour {
public:
    /// The on-screen pause button group, hidden while the end screen shows.
    engine::Ref<engine::GameObject> pause;
    /// The level's wave manager; its kill count is shown.
    engine::Ref<npc::WaveManager> WaveManager;
    /// Kill count text.
    engine::Ref<engine::Text> Kills;
    /// The level's score text.
    engine::Ref<engine::Text> Gold;
    /// Elapsed time text, "mm:ss".
    engine::Ref<engine::Text> TimeText;
    /// The object carrying the level controller.
    engine::Ref<engine::GameObject> Dinocounter;

    /// Brings the screen to the front, ends the level ("EndLevel" = 1), fills in the texts and
    /// starts 1 s of bullet time.
    void OnEnable() override;

    /// Plays the same level again.
    void Retry();
    /// Goes back to the main menu.
    void BackMenu();
    /// Opens the next level (or the next map after level 10) and plays it.
    void NextLevel();

    /// An elapsed time in seconds as "mm:ss".
    static std::string ElapsedText(float seconds);

    static void Describe(engine::TypeBuilder<Final>& t);
};

}  // namespace progress
