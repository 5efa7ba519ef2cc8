#include "game/npc/WaveText.h"

#include "engine/core/TypeBuilder.h"

namespace npc {

void WaveText::Describe(engine::TypeBuilder<WaveText>& t) {
    t.Name("WaveText")
        .Field("killedNpcs", &WaveText::killedNpcs)
        .Field("killzombies", &WaveText::killzombies)
        .Field("page", &WaveText::page)
        .Field("kid", &WaveText::kid)
        .Field("robot", &WaveText::robot);
}

}  // namespace npc

template const engine::TypeInfo& engine::TypeOf<npc::WaveText>();
namespace { const engine::Registration<npc::WaveText> registration; }
