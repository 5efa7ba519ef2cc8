// game/progress/DinosaurCount.cpp
#include "game/progress/DinosaurCount.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Scalar.h"
#include "engine/store/Prefs.h"
#include "game/host/AndroidTool.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/UIStatic.h"
#include "game/weapons/WeaponBehavior.h"

namespace progress {

namespace {

using engine::Prefs;
using engine::math::AddSaturated;
using engine::math::MultiplySaturated;

/// Below this many seconds left the clock turns red.
constexpr float kWarningSeconds = 30.0f;

/// The map word of the start banner by map index.
constexpr std::array<std::string_view, 5> kBannerMapWords = {" 房子", " 办公室", " 超市", " 咖啡厅",
                                                             " 博物馆"};

/// Gives the player the weapon on `object` and adds the upgrade keys (empty: none) to it.
void Give(const engine::Ref<engine::GameObject>& object, std::string_view ammoKey,
          std::string_view damageKey) {
    // An empty reference or an object without a weapon component is skipped, so a level may lack
    // some of the weapons. The upgrades are added to the values the weapon already has, so each
    // call for the same weapon with keys adds them again.
    engine::GameObject* go = object.get();
    if (go == nullptr) return;
    auto* weapon = go->GetComponent<weapons::WeaponBehavior>();
    if (weapon == nullptr) return;
    weapon->haveWeapon = true;
    if (!ammoKey.empty()) weapon->ammo += Prefs::GetInt(ammoKey);
    if (!damageKey.empty()) weapon->damage += Prefs::GetInt(damageKey);
}

bool IsOn(std::string_view key) {
    // Any nonzero value counts as on here, while other tests in this class ask for exactly 1.
    return Prefs::GetInt(key) != 0;
}

}  // namespace

void DinosaurCount::Describe(engine::TypeBuilder<DinosaurCount>& t) {
    t.Name("DinosaurCount")
        .Base<HudText>()
        .State("componentAd", &DinosaurCount::componentAd)
        .State("failAd", &DinosaurCount::failAd)
        .State("DinoCount", &DinosaurCount::DinoCount)
        .State("Timepositive", &DinosaurCount::Timepositive)
        .State("Map", &DinosaurCount::Map)
        .State("Level", &DinosaurCount::Level)
        .State("Weapon", &DinosaurCount::Weapon)
        .State("Weapon2", &DinosaurCount::Weapon2)
        .Field("lose", &DinosaurCount::lose)
        .Field("win", &DinosaurCount::win)
        .Field("begin", &DinosaurCount::begin)
        .Field("Knife", &DinosaurCount::Knife)
        .Field("M1911", &DinosaurCount::M1911)
        .Field("Shotgun", &DinosaurCount::Shotgun)
        .Field("MP5", &DinosaurCount::MP5)
        .Field("AK47", &DinosaurCount::AK47)
        .Field("MP4", &DinosaurCount::MP4)
        .Field("Sniper", &DinosaurCount::Sniper)
        .Field("Katana", &DinosaurCount::Katana)
        .Field("Bow", &DinosaurCount::Bow)
        .Field("Shield", &DinosaurCount::Shield)
        .Field("FragGrenade", &DinosaurCount::FragGrenade)
        .Field("Baseball", &DinosaurCount::Baseball);

}

void DinosaurCount::Awake() {
    // The chosen primary with its two upgrades.
    switch (Prefs::GetInt(keys::Weapon)) {
        // Numbers 2 to 7 pick one primary. Any other number gives nothing here; 0 is handled after
        // the secondary.
        case 2:
            Give(M1911, "M1911Ammo", "M1911Damage");
            break;
        case 3:
            Give(Shotgun, "ShotgunAmmo", "ShotgunDamage");
            break;
        case 4:
            Give(MP5, "MP5Ammo", "MP5Damage");
            break;
        case 5:
            Give(AK47, "AK47Ammo", "AK47Damage");
            break;
        case 6:
            // The member is MP4 but the store keys begin with M4; the key strings must stay as
            // they are for the bought upgrades to be found.
            Give(MP4, "M4Ammo", "M4Damage");
            break;
        case 7:
            Give(Sniper, "SniperAmmo", "SniperDamage");
            break;
        default:
            break;
    }
    // The chosen secondary: each row is its own test.
    const int second = Prefs::GetInt(keys::Weapon2);
    // The empty ammo key leaves the weapon's ammo alone; knife, katana and shield get only a
    // damage upgrade.
    if (second == 1) Give(Knife, "", "KnifeDamage");
    if (second == 8) Give(Bow, "BowAmmo", "BowDamage");
    if (second == 9) Give(Katana, "", "KatanaDamage");
    if (second == 10) Give(FragGrenade, "GrenadeAmmo", "GrenadeDamage");
    if (second == 13) Give(Shield, "", "ShieldDamage");
    // Nothing chosen: every weapon of the kind, without upgrades. A shield alone keeps the
    // player without a primary.
    if (second != 13 && Prefs::GetInt(keys::Weapon) == 0) {
        // The loop goes over pointers to the reference members, so the list copies none of them.
        for (const auto* w : {&M1911, &Shotgun, &MP5, &AK47, &MP4, &Sniper}) Give(*w, "", "");
    }
    // Independent of the primary: with primary 3 and no secondary the player holds the upgraded
    // shotgun and all six weapons below. Baseball is handed out only here, as no secondary number
    // above selects it.
    if (second == 0) {
        for (const auto* w : {&Knife, &Bow, &Katana, &FragGrenade, &Shield, &Baseball}) {
            Give(*w, "", "");
        }
    }
}

void DinosaurCount::Start() {
    const int level = UIStatic::intoLevel;
    Prefs::SetInt(keys::ExitMenu, 0);
    // The count must be back at 0 before the first Update, which compares it with Gold; a count
    // left from the previous level could win this one at once.
    Prefs::SetInt(keys::GoldLevel, 0);
    Prefs::SetInt(keys::EndLevel, 0);
    // Held at the int limits: a stored or chosen level number can be anything.
    Prefs::SetInt(keys::Gold, AddSaturated(MultiplySaturated(200, level), 500));
    // Level 3 gives a target of 200 * 3 + 500 = 1100 and a time of 5 * 3 + 300 = 315 seconds,
    // shown as 05:15.
    DinoCount = static_cast<float>(AddSaturated(MultiplySaturated(5, level), 300));
    Map = UIStatic::intoMap;
    Level = level;
    Weapon = Prefs::GetInt(keys::Weapon);
    Weapon2 = Prefs::GetInt(keys::Weapon2);

    TakePlace();

    // The banner shows only while the level is open, and in free mode only for the flag's 1.
    const int free = Prefs::GetInt(keys::FREEMODE);
    if (Prefs::GetInt(keys::EndLevel) != 0 || (free != 0 && free != 1)) return;
    engine::GameObject* banner = begin.get();
    if (banner == nullptr) return;
    banner->SetActive(true);
    engine::Transform* first =
        banner->transform().childCount() > 0 ? banner->transform().GetChild(0) : nullptr;
    // Both levels of children are checked before they are taken, so a banner without a label is
    // still shown, only without new text.
    engine::Transform* label =
        first != nullptr && first->childCount() > 0 ? first->GetChild(0) : nullptr;
    if (label != nullptr) engine::SetTextOf(label->gameObject(), BannerText());
}

std::string DinosaurCount::BannerText() {
    const int map = UIStatic::intoMap;
    const int level = UIStatic::intoLevel;
    // Free mode is tested first and so wins when the survival key is set too.
    if (Prefs::GetInt(keys::FREEMODE) != 0) return "自由模式";
    if (Prefs::GetInt(keys::SurvivalMode) == 1) {
        // Survival shows the level number kept in the store, not the one selected in UIStatic.
        return fmt::format("粉碎僵尸和机器人\n \n  {}", Prefs::GetInt(keys::Level));
    }
    // Selected levels count from 0, so level 0 is shown as day 1.
    std::string text = fmt::format("破坏所有物品 \n \n 天数 {}", AddSaturated(level, 1));
    // The map word is left out in non-stop mode and on maps from 4 up once the level passes 9: map
    // 4 with level 9 still names the map, level 10 does not.
    if ((map >= 4 && level > 9) || Prefs::GetInt(keys::NonStopMode) == 1) return text;
    // The index is checked against the word list because the selected map could lie outside it;
    // the text then ends with the day.
    if (map >= 0 && map < static_cast<int>(kBannerMapWords.size())) {
        text += kBannerMapWords[static_cast<std::size_t>(map)];
    }
    return text;
}

std::string DinosaurCount::ClockText(float secondsLeft) {
    // The time-out frame may take the count below 0: the clock stops at 00:00.
    const float t = std::max(secondsLeft, 0.0f);
    // Both parts are rounded down: 75.9 seconds gives 1 minute and 15.9 seconds, shown as 01:15,
    // and the last fraction of a second already reads 00:00.
    const int minutes = engine::math::FloorToInt(t / 60.0f);
    const int seconds = engine::math::FloorToInt(t - 60.0f * static_cast<float>(minutes));
    return fmt::format("时间: {:02}:{:02}", minutes, seconds);
}

int DinosaurCount::ProgressAfterWin(int unlocked, int level, bool nonStop) {
    // Winning a level below the frontier changes nothing: with 9 unlocked, level 8 returns 9
    // because 9 >= 8 + 1. Otherwise the counter moves by one win only, however far ahead the level
    // is.
    if (nonStop || unlocked >= AddSaturated(level, 1) || unlocked > 50) return unlocked;
    int next = unlocked + 1;  // at most 51 here
    // Unlocked 9 with level 9 gives 10, which is skipped to 11. The lower bound keeps a result of
    // 0 from counting as a multiple of ten.
    if (next % 10 == 0 && next >= 10 && next <= 50) next += 1;
    return next;
}

void DinosaurCount::SetClock(std::string text) {
    // The text is moved into the screen text, as the parameter is this function's own copy.
    if (engine::ScreenText* clock = guiTextComponent.get()) clock->text = std::move(text);
}

void DinosaurCount::Update() {
    Timepositive += world().time().deltaTime;
    const bool free = IsOn(keys::FREEMODE);
    const bool survival = IsOn(keys::SurvivalMode);
    // TimeOut and GoalReached both set EndLevel to 1, which shuts this block from the next frame
    // on, so neither repeats while the key stays set.
    if (Prefs::GetInt(keys::EndLevel) == 0 && !free && !survival) {
        DinoCount -= world().time().deltaTime;
        SetClock(ClockText(DinoCount));
        LayOut();
        // The color is only ever set to red here; nothing in this class turns it back.
        if (DinoCount < kWarningSeconds) {
            if (engine::ScreenText* clock = guiTextComponent.get()) clock->color = engine::kRed;
        }
        if (DinoCount <= 0.0f) TimeOut();
        // Same frame, same block: a time-out and a met goal both count.
        if (Prefs::GetInt(keys::GoldLevel) >= Prefs::GetInt(keys::Gold)) GoalReached();
    }
    // The keys are read again instead of using the two flags above, because the block before may
    // have just ended the level.
    if (Prefs::GetInt(keys::EndLevel) == 0 &&
        (Prefs::GetInt(keys::FREEMODE) == 1 || Prefs::GetInt(keys::SurvivalMode) == 1)) {
        SetClock("");
        LayOut();
    }
    // Reached in the same frame in which the level was decided, so the clock vanishes together
    // with the appearance of the end screen.
    if (Prefs::GetInt(keys::EndLevel) == 1) {
        SetClock("");
        LayOut();
    }
    // Survival has no time limit, so its goal is checked apart from the timed block. There is no
    // test of EndLevel: the two writes repeat while the goal stays met. Neither the progress
    // counter nor an advert is touched here.
    if (Prefs::GetInt(keys::SurvivalMode) == 1 &&
        Prefs::GetInt(keys::GoldLevel) >= Prefs::GetInt(keys::Gold)) {
        Prefs::SetInt(keys::EndLevel, 1);
        if (engine::GameObject* screen = win.get()) screen->SetActive(true);
    }
}

void DinosaurCount::TimeOut() {
    DinoCount = 0.0f;
    Prefs::SetInt(keys::EndLevel, 1);
    if (engine::GameObject* screen = lose.get()) screen->SetActive(true);
    // The counter lets one request through for the life of this component; GoalReached keeps its
    // own counter, so a time-out and a win in the same frame each make one.
    if (failAd == 0) {
        host::AndroidTool::single().Ad2Func();
        failAd += 1;
    }
    engine::Log::Info("失败");
}

void DinosaurCount::GoalReached() {
    Prefs::SetInt(keys::EndLevel, 1);
    const int unlocked = Prefs::GetInt(keys::LevelUnlock);
    const int next =
        ProgressAfterWin(unlocked, UIStatic::intoLevel, Prefs::GetInt(keys::NonStopMode) != 0);
    // The store is written only when the counter really moved, so replayed and non-stop wins leave
    // it untouched.
    if (next != unlocked) Prefs::SetInt(keys::LevelUnlock, next);
    if (componentAd == 0) {
        host::AndroidTool::single().Ad2Func();
        componentAd += 1;
    }
    if (engine::GameObject* screen = win.get()) screen->SetActive(true);
    engine::Log::Info("胜利");
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::DinosaurCount>();
namespace { const engine::Registration<progress::DinosaurCount> registration; }
