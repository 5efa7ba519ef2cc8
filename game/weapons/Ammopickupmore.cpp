#include "game/weapons/Ammopickupmore.h"

#include "engine/core/TypeBuilder.h"

namespace weapons {

void Ammopickupmore::Describe(engine::TypeBuilder<Ammopickupmore>& t) {
    t.Name("Ammopickupmore")
        .Unbuilt("OnTriggerEnter")
        .Unbuilt("CyclePrizes")
        .State("enter", &Ammopickupmore::enter)
        .State("i", &Ammopickupmore::i)
        .Field("broldaicon", &Ammopickupmore::broldaicon)
        .Field("zombieicon", &Ammopickupmore::zombieicon)
        .Field("minigun", &Ammopickupmore::minigun)
        .Field("rpg", &Ammopickupmore::rpg)
        .Field("brolda", &Ammopickupmore::brolda)
        .Field("zombie", &Ammopickupmore::zombie);
}

void Ammopickupmore::OnTriggerEnter(engine::Collider& /*other*/) {
    // The player walking in opens the box once and starts the icon rounds.
}

bool Ammopickupmore::BroldaAvailable() {
    // Reads the Brolda count and the Brolda choice from the progress store.
    return false;
}

engine::Routine Ammopickupmore::CyclePrizes() {
    // Shows the prize icons in turn, round after round, then releases the drawn prize.
    co_return;
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::Ammopickupmore>();
namespace { const engine::Registration<weapons::Ammopickupmore> registration; }
