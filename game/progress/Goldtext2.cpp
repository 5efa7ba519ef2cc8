// game/progress/Goldtext2.cpp
#include "game/progress/Goldtext2.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/TypeBuilder.h"
#include "engine/math/Scalar.h"
#include "engine/store/Prefs.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"

namespace progress {

namespace {
/// The map word of the target text by map index (map 3 is named differently from the banner).
constexpr std::array<std::string_view, 5> kMapWords = {" 房子", " 办公室", " 超市", " 咖啡馆",
                                                       " 博物馆"};
}  // namespace

void Goldtext2::Describe(engine::TypeBuilder<Goldtext2>& t) {
    t.Name("Goldtext2").Base<HudText>();
}

// The modes are tested in order, so survival mode wins over non-stop mode, and both win over the
// map-dependent cases.
std::optional<std::string> Goldtext2::TargetText() {
    using engine::Prefs;
    const int map = UIStatic::intoMap;
    const int level = UIStatic::intoLevel;
    // The level index counts from 0 and the day from 1, so level 0 shows day 1.
    const int day = engine::math::AddSaturated(level, 1);
    const std::string target = fmt::format("目标得分: {}", Prefs::GetInt(keys::Gold));
    if (Prefs::GetInt(keys::SurvivalMode) == 1) return fmt::format("{}\n 波数 {}", target, day);
    if (Prefs::GetInt(keys::NonStopMode) != 0) {
        return fmt::format("{}\n 天数 {} 不要停下来", target, day);
    }
    // This case comes before the word lookup: map 4 at level 10 shows day 11 without a word, while
    // at level 9 it shows day 10 with the last word.
    if (map >= 4 && level >= 10) return fmt::format("{}\n 天数 {}", target, day);
    // Guards the array index below: -1 or 5 yields no text.
    if (map < 0 || map >= static_cast<int>(kMapWords.size())) return std::nullopt;
    return fmt::format("{}\n 天数 {}{}", target, day, kMapWords[static_cast<std::size_t>(map)]);
}

void Goldtext2::Update() {
    if (engine::Prefs::GetInt(keys::FREEMODE) != 0) return;
    // TakePlace has to run before LayOut, which works from the component and offsets it stores.
    engine::ScreenText* text = TakePlace();
    if (text == nullptr) return;
    // Without a new string the old one stays, but it is still laid out for the current window.
    if (auto shown = TargetText()) text->text = std::move(*shown);
    LayOut();
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::Goldtext2>();
namespace { const engine::Registration<progress::Goldtext2> registration; }
