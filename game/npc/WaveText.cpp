/*
 * Rebuilds the wave display's text on each LateUpdate from plain fields that are set from outside,
 * and blanks it unless the stored mode flag says survival.
 */
#include "game/npc/WaveText.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/ProgressKeys.h"

namespace npc {

void WaveText::Describe(engine::TypeBuilder<WaveText>& t) {
    t.Name("WaveText")
        .State("killedNpcs", &WaveText::killedNpcs)
        .State("killzombies", &WaveText::killzombies)
        .State("page", &WaveText::page)
        .State("kid", &WaveText::kid)
        .Field("robot", &WaveText::robot);
}

void WaveText::LateUpdate() {
    // The waves are survival's objective; in the other modes the display stays empty.
    if (engine::Prefs::GetInt(progress::keys::SurvivalMode) != 1) {
        // Writing an empty string, rather than just returning, clears text left from before.
        engine::SetTextOf(gameObject(), std::string());
        return;
    }
    // With robot false, 3 kills and a goal of 10 this gives "丧尸: 3/10". The count is not capped,
    // so 12 kills show as 12/10.
    std::string line = fmt::format("{}: {}/{}", robot ? "机器人" : "丧尸", killedNpcs, killzombies);
    if (page == 1) line += "  书页 ✓";
    if (kid == 1) line += "  孩子 ✓";
    engine::SetTextOf(gameObject(), std::move(line));
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WaveText>();
namespace { const engine::Registration<npc::WaveText> registration; }
