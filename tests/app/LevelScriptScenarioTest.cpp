// Runner scenarios of the level scripts on the real play scenes (docs/SCENARIOS.md, "Level
// scripts"): the Gallery's opening cinematic keeps the player's input off from the level's load
// for its length and hands the camera back; the House's ambush releases its enemies once; ten
// enemy hits on the child show the lost screen 1.5 s after the tenth; the child reaching the
// escape zone writes "Kid" = 1; the Office's keypad opens its safe on the right code and does
// nothing on a wrong one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "engine/nav/Navigation.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/level/ProgressBarFeed.h"
#include "game/player/InputControl.h"
#include "game/player/MovePlayerAndCamera.h"
#include "game/player/SmoothMouseLook.h"
#include "tests/app/PlaySession.h"

namespace app::test {
namespace {

using Json = nlohmann::json;

double Now(PlaySession& play) { return play.world().time().timeAsDouble; }

/// Runs frames until `done` holds, at most `frames` of them; false when it never did.
template <class F>
bool FramesUntil(PlaySession& play, F done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        play.Frames(1);
    }
    return done();
}

float Flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(LevelScriptScenario, TheOpeningCinematicKeepsInputOffFromTheLoadForItsLengthAndHandsTheCameraBack) {
    PlaySession play{"Gallery"};
    ASSERT_TRUE(play.ok());
    engine::GameObject* player = play.Find("Player");
    ASSERT_NE(player, nullptr);
    auto* input = player->GetComponent<player::InputControl>();
    auto* mover = play.Find("Player/Main Camera")->GetComponent<player::MovePlayerAndCamera>();
    ASSERT_NE(input, nullptr);
    ASSERT_NE(mover, nullptr);
    const engine::Ref<engine::GameObject> barricade = play.Find("GalleryEvents/Barricade");
    const engine::Ref<engine::GameObject> golem = play.Find("GalleryEvents/Golem");
    ASSERT_NE(golem, nullptr);
    EXPECT_TRUE(golem->activeInHierarchy()) << "the cinematic's enemy is shown as the level loads";
    EXPECT_FALSE(input->enabled()) << "the player has no control from the first frame";

    // The offer is declined and Forward held: nobody moves until the cinematic is over.
    play.Frames(10);
    ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
    play.input().SetButton("Forward", true);
    const engine::Vec3 held = player->transform().position();
    double moverOn = -1.0;
    ASSERT_TRUE(FramesUntil(play, [&] {
        if (mover->enabled() && moverOn < 0.0) moverOn = Now(play);
        return input->enabled();
    }, 60 * 60));
    EXPECT_NEAR(Now(play), 10.1, 0.05) << "game time from the load: the slow motion stretches it in real time";
    EXPECT_NEAR(Now(play) - moverOn, 0.1, 0.03) << "the camera mover has the view for the last 0.1 s";
    EXPECT_LT(Flat(player->transform().position(), held), 0.05f) << "held Forward moved nobody meanwhile";
    EXPECT_FALSE(mover->enabled()) << "the camera is the player's again";
    play.Frames(1);
    EXPECT_EQ(golem, nullptr) << "the cinematic's enemy is gone";
    EXPECT_EQ(barricade, nullptr);
    play.Frames(120);
    EXPECT_GT(Flat(player->transform().position(), held), 0.5f) << "control is back: Forward walks";
}

class HouseScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.ok());
        play.Frames(10);
        ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
        play.Frames(2);
    }
    bool Active(const std::string& path) {
        const engine::GameObject* object = play.Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    PlaySession play{"House"};
};

TEST_F(HouseScenario, TheAmbushReleasesItsEnemiesOnceWhenThePlayerWalksIn) {
    const std::string zombies[] = {"HouseEvents/Ambush/Zombie1", "HouseEvents/Ambush/Zombie2"};
    for (const std::string& z : zombies) EXPECT_FALSE(Active(z)) << z << " is held back";
    engine::GameObject* player = play.Find("Player");
    const engine::Ref<engine::GameObject> trigger = play.Find("HouseEvents/Ambush/Trigger");
    ASSERT_NE(trigger, nullptr);
    play.input().SetButton("Forward", true);
    ASSERT_TRUE(FramesUntil(play, [&] { return Active(zombies[0]); }, 60 * 15))
        << "the player reached z = " << player->transform().position().z;
    EXPECT_TRUE(Active(zombies[1]));
    EXPECT_NEAR(player->transform().position().z, 13.0f, 1.0f) << "at the trigger's edge";
    play.Frames(1);
    EXPECT_EQ(trigger, nullptr) << "the ambush is spent";
    play.input().SetButton("Forward", false);
}

TEST_F(HouseScenario, TheChildReachingTheEscapeZoneWritesKid) {
    engine::GameObject* child = play.world().FindWithTag("kid1");
    ASSERT_NE(child, nullptr) << "one of the four children is out";
    const engine::GameObject* zone = play.Find("HouseEvents/Rescue/Escape");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(engine::Prefs::GetInt("Kid"), 0);
    // The child's following of the player is the NPCs' own behaviour; here it is walked to the
    // zone at a child's pace, 2 m/s, as that behaviour would bring it.
    const engine::Vec3 goal = zone->transform().position();
    const bool rescued = FramesUntil(play, [&] {
        if (engine::Prefs::GetInt("Kid") == 1) return true;
        engine::Vec3 at = child->transform().position();
        const engine::Vec3 to{goal.x - at.x, 0.0f, goal.z - at.z};
        const float left = std::hypot(to.x, to.z);
        const float step = std::min(left, 2.0f / 60.0f);
        if (left > 0.0f) at += to * (step / left);
        child->transform().SetPosition(at);
        return false;
    }, 60 * 40);
    ASSERT_TRUE(rescued);
    play.Frames(1);
    const engine::Vec3 parked = child->transform().position();
    EXPECT_NEAR(parked.x, -27.0f, 1e-3f);
    EXPECT_NEAR(parked.z, 143.0f, 1e-3f);
    EXPECT_FALSE(child->transform().GetChild(3)->gameObject().activeSelf()) << "its marker is off";
    EXPECT_EQ(engine::Prefs::GetInt("EndLevel"), 0) << "the rescue decides nothing by itself";
}

TEST(LevelScriptRunner, TenEnemyHitsOnTheChildShowTheLostScreenOneAndAHalfSecondsAfterTheTenth) {
    std::string script = "[";
    for (int i = 0; i < 10; ++i) {
        script += std::string(i ? "," : "") + R"({"t": )" + std::to_string(1.0 + 0.2 * i) +
                  R"(, "call": "ProgressBarScript.AddValuekid", "arg": 0.1})";
    }
    script += "]";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ten-hits-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << script;
    const auto run = [&](double seconds) {
        RunOptions options;
        options.scene = "House";
        options.seconds = seconds;
        options.script = file;
        options.inspectObjects = {"Player/HUD/Lose", "HouseEvents/UI/DangerBar"};
        const RunResult result = RunHeadless(options);
        EXPECT_EQ(result.status, kCompleted) << result.message;
        return result.report.empty() ? Json::object() : Json::parse(result.report);
    };
    // The tenth hit comes at 2.8 s: the screen is still down at 4.25 s and up at 4.35 s.
    const Json before = run(4.25);
    const Json after = run(4.35);
    std::filesystem::remove(file);
    EXPECT_EQ(before["objects"]["Player/HUD/Lose"]["active"], false);
    EXPECT_EQ(after["objects"]["Player/HUD/Lose"]["active"], true);
    EXPECT_EQ(after["objects"]["HouseEvents/UI/DangerBar"]["components"]["Image"]["fillAmount"], 1.0);
}

class KeypadScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.ok());
        play.Frames(10);
        ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
        play.Frames(2);
        // The television view is entered from the room's set-up; here it is switched on.
        play.Find("OfficeEvents/Security/TVView")->SetActive(true);
        play.Frames(12);
    }
    void Type(const std::string& keys) {
        for (char k : keys) {
            const std::string path = kPad + (k == '#' ? std::string("Enter") : std::string("Key") + k);
            EXPECT_TRUE(play.Tap(path).pressed) << path;
            play.Frames(40);  // the press takes 0.6 s
        }
    }
    std::string Display() {
        return play.Find(kPad + "Display")->GetComponent<engine::TextMesh>()->text;
    }
    bool Active(const std::string& path) {
        const engine::GameObject* object = play.Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    const std::string kPad = "OfficeEvents/Security/TVView/Keypad/";
    PlaySession play{"Office"};
};

TEST_F(KeypadScenario, TheTelevisionTakesTheViewAndTheRightCodeOpensTheSafe) {
    EXPECT_FALSE(Active("Player/Main Camera")) << "the television has the view";
    EXPECT_FALSE(Active("LevelHUD"));
    Type("0451");
    EXPECT_EQ(Display(), "0451");
    EXPECT_FALSE(Active("OfficeEvents/Security/SafeOpen"));
    Type("#");
    play.Frames(60);
    EXPECT_TRUE(Active("OfficeEvents/Security/SafeOpen"));
    play.Frames(60);
    EXPECT_TRUE(Active("Player/Main Camera")) << "the keypad's code also hands the view back";
    EXPECT_TRUE(Active("LevelHUD"));
    EXPECT_FALSE(Active("OfficeEvents/Security/TVView"));
}

TEST_F(KeypadScenario, AWrongCodeDoesNothing) {
    Type("1234#");
    play.Frames(60);
    EXPECT_EQ(Display(), "");
    EXPECT_FALSE(Active("OfficeEvents/Security/SafeOpen"));
    EXPECT_TRUE(Active("OfficeEvents/Security/TVView")) << "still watching";
    EXPECT_FALSE(Active("Player/Main Camera"));
}

TEST(SecurityRoomScenario, APlayerWalksToTheTelevisionUsesItEntersTheCodeAndWalksOn) {
    // Here the television is not switched on by the test: the player walks from the lobby into
    // the security room along the navigation mesh (turning with the look input, walking with
    // the forward input), walks past the screen without it starting, then faces it within reach
    // and presses the use key; types the safe's code and gets the view back.
    PlaySession walk("Office");
    ASSERT_TRUE(walk.ok());
    walk.Frames(10);
    ASSERT_TRUE(walk.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
    walk.Frames(2);
    engine::World& world = walk.world();
    auto* look = world.FindObjectOfType<player::SmoothMouseLook>();
    engine::GameObject* player = walk.Find("Player");
    engine::GameObject* screen = walk.Find("OfficeEvents/Security/TVScreen");
    engine::GameObject* view = walk.Find("OfficeEvents/Security/TVView");
    const auto* nav = world.GetSubsystem<engine::Navigation>();
    ASSERT_TRUE(look != nullptr && player != nullptr && screen != nullptr && view != nullptr && nav != nullptr);
    const engine::Vec3 tv = screen->transform().position();
    // Turns the view a share of the way onto a point (yaw and pitch) through the look axes.
    auto steer = [&](engine::Vec3 at) {
        const engine::Transform& eye = look->transform();
        const engine::Vec3 d = at - eye.position();
        const engine::Vec3 f = eye.forward();
        float yaw = (std::atan2(d.x, d.z) - std::atan2(f.x, f.z)) * 57.29578f;
        while (yaw > 180.0f) yaw -= 360.0f;
        while (yaw < -180.0f) yaw += 360.0f;
        const float pitch = (std::atan2(d.y, std::hypot(d.x, d.z)) - std::atan2(f.y, std::hypot(f.x, f.z))) * 57.29578f;
        walk.input().SetAxis("Mouse X", std::clamp(yaw * 0.125f, -3.0f, 3.0f));
        walk.input().SetAxis("Mouse Y", std::clamp(pitch * 0.125f, -3.0f, 3.0f));
        return std::abs(yaw) < 10.0f && std::abs(pitch) < 10.0f;
    };
    // Walks along the mesh to a floor point, eyes level; true when it got there.
    auto walkTo = [&](engine::Vec3 goal) {
        const engine::NavPath path = nav->CalculatePath(player->transform().position(), goal);
        if (path.status != engine::NavPathStatus::Complete) return false;
        std::size_t next = 0;
        for (int frame = 0; frame < 60 * 60 && next < path.corners.size(); ++frame) {
            const engine::Vec3 here = player->transform().position();
            const engine::Vec3 corner = path.corners[next];
            if (std::hypot(corner.x - here.x, corner.z - here.z) < 0.5f) {
                ++next;
                continue;
            }
            const bool facing = steer(engine::Vec3(corner.x, look->transform().position().y, corner.z));
            walk.input().SetButton("Forward", facing);
            walk.Frames(1);
        }
        walk.input().SetButton("Forward", false);
        walk.input().SetAxis("Mouse X", 0.0f);
        walk.input().SetAxis("Mouse Y", 0.0f);
        walk.Frames(10);
        return next >= path.corners.size();
    };
    // Past the screen first, walking by it and looking at it from the side: nothing starts.
    ASSERT_TRUE(walkTo(engine::Vec3(tv.x - 3.0f, 0.0f, tv.z + 1.5f)));
    EXPECT_FALSE(view->activeSelf()) << "walking through the room does not start the view";
    // In front of the screen, within reach, facing it; the use key starts the view.
    ASSERT_TRUE(walkTo(engine::Vec3(tv.x, 0.0f, tv.z + 1.3f)));
    for (int frame = 0; frame < 120 && !steer(tv); ++frame) walk.Frames(1);
    for (int frame = 0; frame < 20; ++frame) {
        steer(tv);
        walk.Frames(1);
    }
    walk.input().SetAxis("Mouse X", 0.0f);
    walk.input().SetAxis("Mouse Y", 0.0f);
    EXPECT_FALSE(view->activeSelf());
    walk.Press("Use");
    walk.Frames(12);
    ASSERT_TRUE(view->activeSelf()) << "the use key on the screen starts the view";
    EXPECT_FALSE(walk.Find("Player/Main Camera")->activeInHierarchy()) << "the television has the view";
    const std::string pad = "OfficeEvents/Security/TVView/Keypad/";
    for (char k : std::string("0451#")) {
        const std::string path = pad + (k == '#' ? std::string("Enter") : std::string("Key") + k);
        EXPECT_TRUE(walk.Tap(path).pressed) << path;
        walk.Frames(40);
    }
    walk.Frames(120);
    EXPECT_TRUE(walk.Find("OfficeEvents/Security/SafeOpen")->activeInHierarchy());
    EXPECT_TRUE(walk.Find("Player/Main Camera")->activeInHierarchy()) << "the view is the player's again";
    EXPECT_FALSE(view->activeSelf());
    // And the player walks on, out of the room.
    const engine::Vec3 before = player->transform().position();
    EXPECT_TRUE(walkTo(engine::Vec3(tv.x + 5.0f, 0.0f, tv.z + 10.0f)));
    EXPECT_GT(std::hypot(player->transform().position().x - before.x, player->transform().position().z - before.z), 5.0f);
}

}  // namespace
}  // namespace app::test
