/*
 * Runs a one-shot prize box. The player's trigger contact sets a latch, picks a round count and
 * starts a coroutine that flips through the icons. When the rounds run out, the coroutine draws a
 * prize, and the box detaches that object and destroys itself. Stored preferences decide whether
 * the Brolda takes part; they are read afresh in each round and again at the draw.
 */
#include "game/weapons/Ammopickupmore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"

namespace weapons {

void Ammopickupmore::Describe(engine::TypeBuilder<Ammopickupmore>& t) {
    t.Name("Ammopickupmore")
        .State("enter", &Ammopickupmore::enter)
        .State("i", &Ammopickupmore::i)
        .Field("broldaicon", &Ammopickupmore::broldaicon)
        .Field("zombieicon", &Ammopickupmore::zombieicon)
        .Field("minigun", &Ammopickupmore::minigun)
        .Field("rpg", &Ammopickupmore::rpg)
        .Field("brolda", &Ammopickupmore::brolda)
        .Field("zombie", &Ammopickupmore::zombie);
}

namespace {
/// Seconds each icon shows during the rounds.
constexpr float kIconTime = 0.2f;
}  // namespace

void Ammopickupmore::OnTriggerEnter(engine::Collider& other) {
    if (enter || !other.gameObject().CompareTag("Player")) return;
    enter = true;
    // The upper bound is exclusive, so this gives 5 to 9 rounds. It must be set before the routine
    // starts, because the routine counts it down.
    i = world().random().Range(5, 10);
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) {
        source->SetEnabled(true);
        if (const engine::AudioClip* open = engine::AudioClips::Find("boxopen")) source->PlayOneShot(open, 1.0f);
    }
    StartRoutine("CyclePrizes", CyclePrizes());
}

bool Ammopickupmore::BroldaAvailable() {
    using engine::Prefs;
    namespace keys = progress::keys;
    // A stored count of 4 still passes and 5 does not; either of the two flags being 1 is enough.
    return Prefs::GetInt(keys::Broldanumber) <= 4 && (Prefs::GetInt(keys::Brolda1) == 1 || Prefs::GetInt(keys::Brolda) == 1);
}

Ammopickupmore::Prize Ammopickupmore::DrawPrize(engine::Random& random, bool broldaAvailable) {
    // Draws 1 to 4; a 1 has no case of its own and reaches the default, the minigun.
    switch (random.Range(1, 5)) {
    case 2: return Prize::Launcher;
    case 3: return broldaAvailable ? Prize::Brolda : Prize::Minigun;
    case 4: return Prize::Zombie;
    default: return Prize::Minigun;
    }
}

void Ammopickupmore::ShowOnly(const engine::GameObject* shown) {
    for (engine::GameObject* icon : {minigun.get(), rpg.get(), broldaicon.get(), zombieicon.get()}) {
        if (icon != nullptr) icon->SetActive(icon == shown);
    }
}

void Ammopickupmore::Release(engine::GameObject* prize, bool usable) {
    // The minigun and launcher are their own icons, so this hides them too; the chosen one is
    // switched on again below.
    ShowOnly(nullptr);
    if (prize != nullptr) {
        if (usable) prize->SetTag("Usable");
        // Detached before the box is destroyed, so that a prize parented to the box does not go
        // with it.
        prize->transform().SetParent(nullptr);
        prize->SetActive(true);
    }
    world().Destroy(gameObject());
}

engine::Routine Ammopickupmore::CyclePrizes() {
    // A round lasts 0.6 s, or 0.8 s with the Brolda icon: 5 rounds without it take about 3 s.
    while (i > 0) {
        co_await engine::WaitSeconds(kIconTime);
        ShowOnly(minigun.get());
        co_await engine::WaitSeconds(kIconTime);
        ShowOnly(rpg.get());
        co_await engine::WaitSeconds(kIconTime);
        if (BroldaAvailable()) {
            ShowOnly(broldaicon.get());
            co_await engine::WaitSeconds(kIconTime);
        }
        ShowOnly(zombieicon.get());
        i -= 1;
    }
    switch (DrawPrize(world().random(), BroldaAvailable())) {
    case Prize::Minigun: Release(minigun.get(), true); break;
    case Prize::Launcher: Release(rpg.get(), true); break;
    case Prize::Brolda: Release(brolda.get(), false); break;
    case Prize::Zombie: Release(zombie.get(), false); break;
    }
}

}  // namespace weapons

template const engine::TypeInfo& engine::TypeOf<weapons::Ammopickupmore>();
namespace { const engine::Registration<weapons::Ammopickupmore> registration; }
