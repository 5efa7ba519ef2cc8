// Runner scenarios of the weapon inventory on "House" (docs/SCENARIOS.md, "The weapons in hand"):
// the shop's MP5 with two ammunition upgrades reaches the level; a switch by number keys locks
// the keys out for 0.87 s; a drop while walking forward throws the pickup further ahead; a dead
// player drops the held weapon once and ends empty-handed; the panel's slot-7 button alternates
// 10 and 11; a locked slot opens by a watched video and stays locked when the video never ends;
// bad host messages for the weapons change nothing and say so in one line each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

// The same name selects the component in inspectTypes and then keys its entry under "inspect" in
// the report, so Run and Inventory have to share it.
constexpr const char* kInventory = "PlayerWeapons";
// Ends in a slash because the tests append a button name, or a path such as "Button4/Lock",
// directly to it.
constexpr const char* kPanel = "Player/HUD/WeaponPanel/";
// The pickup a dropped MP5 leaves, at the top of the scene.
constexpr const char* kDropped = "MP5Pickup";

// Each Run plays "House" from its beginning and reports only the state at its end. To see several
// moments of one script, a test runs that script again with different lengths and compares the
// reports.
class WeaponScenario : public ::testing::Test {
protected:
    WeaponScenario() {
        std::random_device rd;
        // The random suffix keeps tests that run at the same time from overwriting each other's
        // script.json.
        dir_ = std::filesystem::temp_directory_path() / ("weapon-scenario-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    ~WeaponScenario() override { std::filesystem::remove_all(dir_); }

    /// Runs "House" for `seconds` with a script and store values; the parsed report.
    Json Run(double seconds, const std::string& script, std::vector<std::pair<std::string, int>> store = {},
             std::vector<std::string> objects = {}, engine::VideoPolicy videos = engine::VideoPolicy::Succeed()) {
        const std::filesystem::path file = dir_ / "script.json";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before RunHeadless reads it. A later Run in the same test replaces the file.
        std::ofstream(file, std::ios::binary) << script;
        RunOptions options;
        options.scene = "House";
        options.seconds = seconds;
        options.script = file;
        options.setInts = std::move(store);
        options.videos = videos;
        options.inspectTypes = {kInventory};
        options.inspectObjects = std::move(objects);
        const RunResult result = RunHeadless(options);
        // An ASSERT would not compile here, since it returns without a value and Run returns a
        // Json. A failed run therefore goes on, and an empty report becomes an empty object
        // because parsing an empty string would throw.
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    }
    // Returns a reference into the report, so a caller that keeps it must keep the report too.
    // Held copies an int out, which is why it can take the temporary that Run returns. The lookup
    // on a const report adds no missing keys: the path must be there.
    static const Json& Inventory(const Json& report) { return report["inspect"][kInventory]["state"]; }
    static int Held(const Json& report) { return Inventory(report)["currentWeapon"].get<int>(); }
    /// The weapon component of an object under the holder, as the report shows it.
    static const Json& Weapon(const Json& report, const std::string& name) {
        return report["objects"]["Player/Main Camera/Weapons/" + name]["components"]["WeaponBehavior"];
    }
    static std::vector<std::string> Lines(const Json& report, const std::string& level) {
        std::vector<std::string> out;
        for (const Json& line : report["log"]) {
            if (line["level"] == level) out.push_back(line["text"]);
        }
        return out;
    }

    std::filesystem::path dir_;
};

TEST_F(WeaponScenario, TheShopsMp5WithTwoAmmunitionUpgradesReachesTheLevel) {
    const std::string script = R"([{"t": 2.5, "press": "Select Weapon 4"}])";
    const std::vector<std::pair<std::string, int>> shop = {{"Weapon", 4}, {"MP5Ammo", 20}, {"MP5Damage", 5}};
    const std::vector<std::string> objects = {"Player/Main Camera/Weapons/MP5", "Player/Main Camera/Weapons/AK47"};

    // The MP5's own numbers are its template's; the shop's upgrades come on top of them.
    const Json plain = Run(1.0, "[]", {{"Weapon", 4}}, objects);
    // The expected values are measured in a run with the same primary but no upgrades, so a change
    // to the MP5's template does not break the test.
    const int baseAmmo = Weapon(plain, "MP5")["ammo"].get<int>();
    const int baseDamage = Weapon(plain, "MP5")["damage"].get<int>();

    const Json start = Run(1.0, "[]", shop, objects);
    EXPECT_EQ(Weapon(start, "MP5")["haveWeapon"], true);
    // The store holds the upgrades' total, not their number: 20 is added once to the template's
    // ammunition.
    EXPECT_EQ(Weapon(start, "MP5")["ammo"], baseAmmo + 20) << "the two upgrades of 10";
    EXPECT_EQ(Weapon(start, "MP5")["damage"], baseDamage + 5);
    EXPECT_EQ(Weapon(start, "AK47")["haveWeapon"], false) << "only the chosen primary";
    EXPECT_EQ(Held(start), 1) << "the level starts on the knife";

    // Ends 1.0 s after the key press at 2.5 s, when the switch is over, and shows that raising the
    // weapon leaves the upgraded ammunition as it was.
    const Json raised = Run(3.5, script, shop, objects);
    EXPECT_EQ(Held(raised), 4);
    EXPECT_EQ(Inventory(raised)["CurrentWeaponBehaviorComponent"], "Player/Main Camera/Weapons/MP5:WeaponBehavior");
    EXPECT_EQ(raised["objects"]["Player/Main Camera/Weapons/MP5"]["active"], true);
    EXPECT_EQ(Weapon(raised, "MP5")["ammo"], baseAmmo + 20);
}

TEST_F(WeaponScenario, ASwitchByNumberKeysLocksTheKeysOutFor087Seconds) {
    // 2 at 2.5 s; 3 at 3.2 s, 0.7 s later, is lost; 4 at 3.5 s, 1.0 s later, is taken.
    const std::string script = R"([
      {"t": 2.5, "press": "Select Weapon 2"},
      {"t": 3.2, "press": "Select Weapon 3"},
      {"t": 3.5, "press": "Select Weapon 4"}])";
    EXPECT_EQ(Held(Run(2.4, script)), 1);
    // The first press locks the keys until 2.5 + 0.87 = 3.37 s, so the press at 3.2 s falls
    // inside. The run stops at 3.45 s, just before the third press.
    EXPECT_EQ(Held(Run(3.45, script)), 2) << "the press of 3 came during the switch";
    // Also shows that a lost press does not start the lock again: counted from 3.2 s it would last
    // until 4.07 s and swallow the press at 3.5 s.
    EXPECT_EQ(Held(Run(4.0, script)), 4);
}

TEST_F(WeaponScenario, ADropWhileWalkingForwardThrowsThePickupAhead) {
    const std::string standing = R"([
      {"t": 2.5, "press": "Select Weapon 4"},
      {"t": 3.6, "press": "Drop Weapon"}])";
    // Forward is held from 3.4 to 3.7 s, so the player is still walking when the drop comes at 3.6
    // s. Otherwise the script equals the standing one.
    const std::string walking = R"([
      {"t": 2.5, "press": "Select Weapon 4"},
      {"t": 3.4, "press": "Forward", "for": 0.3},
      {"t": 3.6, "press": "Drop Weapon"}])";
    // The level has pickups of its own; the dropped one lies at the top of the scene.
    const Json still = Run(5.0, standing, {}, {"Player", kDropped});
    const Json forward = Run(5.0, walking, {}, {"Player", kDropped});
    for (const Json* report : {&still, &forward}) {
        const Json& pickup = (*report)["objects"][kDropped];
        // Stops the test when no pickup was left, before its position is read below.
        ASSERT_TRUE(pickup.is_object());
        EXPECT_EQ(pickup["components"]["WeaponPickup"]["weaponNumber"], 4);
        EXPECT_NE(Held(*report), 4) << "the next weapon comes up";
    }
    // Ahead is measured along z from the player's own final position, so the distance walked does
    // not count as part of the throw.
    const double stillAhead = still["objects"][kDropped]["position"][2].get<double>() -
                              still["objects"]["Player"]["position"][2].get<double>();
    const double forwardAhead = forward["objects"][kDropped]["position"][2].get<double>() -
                                forward["objects"]["Player"]["position"][2].get<double>();
    EXPECT_GT(stillAhead, 1.0) << "thrown ahead of the player";
    EXPECT_GT(forwardAhead, stillAhead + 1.0) << "twice the push while walking forward";
}

TEST_F(WeaponScenario, ADeadPlayerDropsTheHeldWeaponOnceAndEndsEmptyHanded) {
    const std::string script = R"([
      {"t": 2.5, "press": "Select Weapon 4"},
      {"t": 3.5, "call": "FPSPlayer.ApplyDamage", "arg": 500}])";
    // Ends 0.1 s before the fatal damage, with the MP5 already in hand, to count the weapons owned
    // before the drop.
    const Json alive = Run(3.4, script, {{"SurvivalMode", 1}});
    const int owned = Inventory(alive)["totalWeapons"].get<int>();
    // Runs on for 2.5 s after the damage, so that a drop repeated on later frames would show in
    // totalWeapons.
    const Json dead = Run(6.0, script, {{"SurvivalMode", 1}}, {"Player/Main Camera/Weapons/MP5", kDropped});
    EXPECT_EQ(Held(dead), 0);
    EXPECT_EQ(Inventory(dead)["deadDropped"], true);
    EXPECT_EQ(Inventory(dead)["totalWeapons"], owned - 1) << "one weapon dropped, no more";
    EXPECT_EQ(Weapon(dead, "MP5")["haveWeapon"], false);
    ASSERT_TRUE(dead["objects"][kDropped].is_object()) << "the MP5 lies in the level";
    EXPECT_EQ(dead["objects"][kDropped]["components"]["WeaponPickup"]["weaponNumber"], 4);
}

TEST_F(WeaponScenario, ThreePressesOfTheSlotSevenButtonSelectTenElevenTen) {
    const std::string button = std::string(kPanel) + "Button11";
    // The clicks are 1.0 s apart, longer than the 0.87 s a switch takes, so none of them meets a
    // switch still going on.
    const std::string script = R"([
      {"t": 2.1, "call": "PlayerWeapons.GiveAllWeaponsAndAmmo"},
      {"t": 2.2, "press": "Weapon Panel"},
      {"t": 2.5, "click": ")" + button + R"("},
      {"t": 3.5, "click": ")" + button + R"("},
      {"t": 4.5, "click": ")" + button + R"("}])";
    // Opens the slot beforehand, so the clicks select instead of asking for a video. The key's
    // number is the button's less 4: Button11 has ShowVideo7, as Button4 has ShowVideo0.
    const std::vector<std::pair<std::string, int>> unlocked = {{"ShowVideo7", 1}};
    std::vector<int> held;
    // Each run ends 0.9 s after one click and 0.1 s before the next would come, so the three
    // results are the weapon held after one, two and three clicks.
    for (const double seconds : {3.4, 4.4, 5.4}) held.push_back(Held(Run(seconds, script, unlocked)));
    EXPECT_EQ(held, (std::vector<int>{10, 11, 10}));
    const Json report = Run(5.4, script, unlocked);
    for (const Json& click : report["clicks"]) EXPECT_EQ(click["button"], button);
}

TEST_F(WeaponScenario, ALockedSlotOpensByAWatchedVideoAndStaysLockedWithout) {
    const std::string lock = std::string(kPanel) + "Button4/Lock";
    const std::string script = R"([
      {"t": 2.2, "press": "Weapon Panel"},
      {"t": 2.5, "click": ")" + std::string(kPanel) + R"(Button4"}])";

    const Json watched = Run(3.0, script, {}, {lock}, engine::VideoPolicy::Succeed());
    ASSERT_EQ(watched["clicks"].size(), 1u);
    EXPECT_EQ(watched["clicks"][0]["hit"], lock) << "the lock covers the button and passes the tap on";
    EXPECT_EQ(watched["clicks"][0]["button"], std::string(kPanel) + "Button4");
    ASSERT_EQ(watched["host_calls"].size(), 1u);
    EXPECT_EQ(watched["host_calls"][0]["method"], "GameVideo1");
    EXPECT_EQ(watched["store"]["ShowVideo0"], 1);
    EXPECT_EQ(watched["objects"][lock]["active"], false);
    // Opening the slot does not select its weapon: the knife from the level's start is still held.
    EXPECT_EQ(Held(watched), 1) << "the player presses again to take the weapon";

    // The host is still asked once, but with no answer nothing is stored, so the key is absent
    // rather than 0.
    const Json never = Run(3.0, script, {}, {lock}, engine::VideoPolicy::Never());
    EXPECT_EQ(never["host_calls"].size(), 1u);
    EXPECT_FALSE(never["store"].contains("ShowVideo0"));
    EXPECT_EQ(never["objects"][lock]["active"], true);
}

TEST_F(WeaponScenario, TheUnlockAllButtonOpensEverySlotWhenThePurchaseSucceeds) {
    const std::string unlockAll = std::string(kPanel) + "UnlockAll";
    const std::string script = R"([
      {"t": 2.2, "press": "Weapon Panel"},
      {"t": 2.5, "click": ")" + unlockAll + R"("}])";
    const Json bought = Run(3.0, script, {}, {unlockAll, std::string(kPanel) + "Button12/Lock"});
    ASSERT_EQ(bought["host_calls"].size(), 1u);
    EXPECT_EQ(bought["host_calls"][0]["method"], "UnlockAll");
    EXPECT_EQ(bought["store"]["LevelUnlock"], 50);
    EXPECT_EQ(bought["store"]["isAll"], 1);
    // Keys 0 to 8 belong to Button4 to Button12, which is why the last slot's lock is the one
    // inspected.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(bought["store"]["ShowVideo" + std::to_string(k)], 1) << k;
    EXPECT_EQ(bought["objects"][unlockAll]["active"], false);
    EXPECT_EQ(bought["objects"][std::string(kPanel) + "Button12/Lock"]["active"], false);
    EXPECT_EQ(Held(bought), 10) << "of the selections the unlock starts, the last owned one";

    // The video policy also decides the host's answer to a purchase, so Never stands for one that
    // does not go through.
    const Json refused = Run(3.0, script, {}, {unlockAll}, engine::VideoPolicy::Never());
    EXPECT_FALSE(refused["store"].contains("isAll"));
    EXPECT_EQ(refused["objects"][unlockAll]["active"], true);
}

TEST_F(WeaponScenario, BadHostWeaponMessagesChangeNothingAndLogOneLineEach) {
    // The slots run from 0 to 8, so -1 and 9 lie just outside either end, and "abc" is no number
    // at all.
    for (const char* text : {"-1", "9", "abc"}) {
        SCOPED_TRACE(text);
        const std::string script = std::string(R"([{"t": 2.5, "host": {"object": "Weapons", "method": "ShowVideo_CallBack", "arg": ")") +
                                   text + R"("}}])";
        const Json report = Run(3.5, script, {}, {std::string(kPanel) + "Button4/Lock"});
        const std::vector<std::string> warnings = Lines(report, "warning");
        // Has to be an ASSERT, because the next check reads the first warning.
        ASSERT_EQ(warnings.size(), 1u) << report["log"].dump(1);
        EXPECT_NE(warnings[0].find(text), std::string::npos) << warnings[0];
        EXPECT_TRUE(Lines(report, "error").empty());
        for (auto it = report["store"].begin(); it != report["store"].end(); ++it) {
            // Searching backwards from position 0 can match only at the start of the key, so this
            // checks that no key begins with "ShowVideo", whatever its number.
            EXPECT_EQ(it.key().rfind("ShowVideo", 0), std::string::npos) << it.key();
        }
        EXPECT_EQ(Held(report), 1);
    }
    // UnlockGun is the other weapon message that takes a number, and it must refuse text in the
    // same way: one warning, and the knife still in hand.
    const Json gun = Run(3.5, R"([{"t": 2.5, "host": {"object": "Weapons", "method": "UnlockGun", "arg": "abc"}}])");
    EXPECT_EQ(Lines(gun, "warning").size(), 1u);
    EXPECT_EQ(Held(gun), 1);
}

}  // namespace
}  // namespace app::test
