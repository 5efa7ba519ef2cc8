// game/progress/ProgressKeys.h: the one list of the progress store's keys. Every other part of
// the game names a key through these constants and builders, never by a literal.
//
// All keys are integers read as 0 when absent, except "VersionNum", a string read with "".
// Flags are 0/1. The key texts are stored data: never rename them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace progress::keys {

// Mode and run flags.
inline constexpr std::string_view FREEMODE = "FREEMODE";          ///< 1 = free mode (no clock, no goal)
inline constexpr std::string_view SurvivalMode = "SurvivalMode";  ///< 1 = survival
inline constexpr std::string_view NonStopMode = "NonStopMode";    ///< 1 = non-stop
inline constexpr std::string_view EndLevel = "EndLevel";          ///< 1 = the running level is decided
inline constexpr std::string_view ExitMenu = "ExitMenu";          ///< 1 = the loading scene goes to the menu
inline constexpr std::string_view Level = "Level";                ///< survival / non-stop day counter (only ever 1)
inline constexpr std::string_view Map = "Map";                    ///< map index 0..4 drawn for survival / non-stop

// Level score.
inline constexpr std::string_view GoldLevel = "GoldLevel";  ///< score earned in the running level
inline constexpr std::string_view Gold = "Gold";            ///< level target; in the shop, gold to spend

// Enemy selection.
inline constexpr std::string_view Easy = "Easy";      ///< 1 = zombies chosen
inline constexpr std::string_view Robot = "Robot";    ///< 1 = robots chosen
inline constexpr std::string_view Brolda = "Brolda";  ///< 1 = the Brolda enemy chosen
inline constexpr std::string_view Easy1 = "Easy1";    ///< 1 = survival forces zombies on
inline constexpr std::string_view Robot1 = "Robot1";  ///< 1 = survival forces robots on
inline constexpr std::string_view Brolda1 = "Brolda1";  ///< 1 = survival forces the Brolda on
inline constexpr std::string_view Broldanumber = "Broldanumber";      ///< Brolda enemies alive, 0..5
inline constexpr std::string_view Broldainitwave = "Broldainitwave";  ///< Broldas switched on at survival start

// Progress and unlocks.
inline constexpr std::string_view FirstRun = "FirstRun";        ///< 0 until the main menu started once
inline constexpr std::string_view LevelUnlock = "LevelUnlock";  ///< global progress counter, 1..51
inline constexpr std::string_view isAll = "isAll";              ///< 1 after unlock-everything
inline constexpr std::string_view isAdVideo = "isAdVideo";      ///< generic video button result marker

// Loadout and shop.
inline constexpr std::string_view Weapon = "Weapon";    ///< chosen primary (index in the weapon order), 0 = none
inline constexpr std::string_view Weapon2 = "Weapon2";  ///< chosen secondary, 0 = none

/// Bonus ammunition or damage added to a weapon at level start, bought in the shop.
inline constexpr std::array<std::string_view, 19> kUpgradeKeys = {
    "M1911Ammo",  "M1911Damage", "ShotgunAmmo", "ShotgunDamage", "MP5Ammo",      "MP5Damage",
    "AK47Ammo",   "AK47Damage",  "M4Ammo",      "M4Damage",      "SniperAmmo",   "SniperDamage",
    "KnifeDamage", "BowAmmo",    "BowDamage",   "KatanaDamage",  "GrenadeAmmo",  "GrenadeDamage",
    "ShieldDamage"};
/// 1 = bought in the shop (shown by the shop only).
inline constexpr std::array<std::string_view, 10> kPurchaseFlags = {
    "Shotgun", "MP5", "AK47", "M4", "Sniper", "Bow", "Katana", "Grenade", "Shield", "Soldier"};

// Level objective flags (reset at each level start by the wave controller).
inline constexpr std::string_view Kid = "Kid";          ///< 1 = the child reached the escape zone
inline constexpr std::string_view Page = "Page";        ///< 1 = the page pickup was taken
inline constexpr std::string_view Zidozid = "Zidozid";  ///< 1 = the hunted character was removed

// Other.
inline constexpr std::string_view VersionNum = "VersionNum";  ///< string: "Vivo", "Oppo" or "Other"
inline constexpr std::string_view MusicTrack = "MusicTrack";  ///< background track 0..3
inline constexpr std::string_view GameType = "Game Type";     ///< the on-screen menu's game type 0..2

/// "Map" + k: 1 = the map with index k − 1 is open on the map screen (k = 2..5).
std::string MapKey(int k);
/// "Map" + m + "Level" + n: 1 = level n of map m is open.
std::string MapLevelKey(int map, int level);
/// "ShowVideo" + n: 1 = in-level weapon n is unlocked (n = 0..8).
std::string ShowVideoKey(int n);

/// The one string key; every other key is an integer.
inline bool IsStringKey(std::string_view key) { return key == VersionNum; }

}  // namespace progress::keys
