#include "game/npc/WaveText.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void WaveText::Describe(engine::TypeBuilder<WaveText>& t) {
    t.Name("WaveText")
        .State("killedNpcs", &WaveText::killedNpcs)
        .State("killzombies", &WaveText::killzombies)
        .State("page", &WaveText::page)
        .State("kid", &WaveText::kid)
        .Field("robot", &WaveText::robot);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WaveText>();
namespace { const engine::Registration<npc::WaveText> registration; }
