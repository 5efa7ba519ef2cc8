// The head-up display and the level's screens as the window lays them out, in every play scene
// and at 16:9, 4:3 and 21:9: in the level's first second no two elements cover each other (the
// clock, the score, the target, the health, the life bar, the ammunition, the crosshair, the
// score pop-ups, the banner and the start offer each have a place of their own, and in play none
// of them takes a tap), and every button of the pause menu, the quit
// question, the won and the lost screen is inside the window, drawn over everything else where
// it is (no fade or dim over it) and takes a tap at its centre itself, and the screen's texts and
// buttons keep clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/store/Prefs.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/UiLayout.h"
#include "game/player/InputControl.h"
#include "game/progress/FPSPlayer.h"
#include "tests/app/PlaySession.h"

namespace app::test {
namespace {

using engine::io::PathOf;

/// A rectangle in window pixels.
struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const {
        return std::min(right, o.right) - std::max(left, o.left) > 0.5f &&
               std::min(bottom, o.bottom) - std::max(top, o.top) > 0.5f;
    }
    bool Contains(float x, float y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool Inside(float width, float height) const {
        return left >= -0.5f && top >= -0.5f && right <= width + 0.5f && bottom <= height + 0.5f;
    }
};

/// Where a draw is on the window; none when it has no vertices.
std::optional<Box> BoxOf(const engine::UiFrame& frame, const engine::UiDraw& draw) {
    if (draw.vertices.empty()) return std::nullopt;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::UiVertex& v : draw.vertices) {
        engine::Vec2 p{v.position.x, v.position.y};
        if (draw.space == engine::UiSpace::Canvas) p = engine::CanvasToWindow(frame.canvas, p);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

/// Whether a draw spans the whole canvas (a dim, a fade, a panel's backdrop).
bool CoversTheCanvas(const engine::UiFrame& frame, const Box& box) {
    const float width = engine::kCanvasWidth * frame.canvas.scale, height = engine::kCanvasHeight * frame.canvas.scale;
    return box.right - box.left >= width - 1.0f && box.bottom - box.top >= height - 1.0f;
}

/// Each drawn object's place: everything drawn for it but full-canvas backdrops.
std::map<const engine::GameObject*, Box> Elements(const engine::UiFrame& frame) {
    std::map<const engine::GameObject*, Box> elements;
    for (const engine::UiDraw& draw : frame.draws) {
        const engine::GameObject* object = draw.object.get();
        const std::optional<Box> box = BoxOf(frame, draw);
        if (object == nullptr || !box || CoversTheCanvas(frame, *box)) continue;
        auto [it, fresh] = elements.emplace(object, *box);
        if (!fresh) {
            Box& b = it->second;
            b = {std::min(b.left, box->left), std::min(b.top, box->top), std::max(b.right, box->right),
                 std::max(b.bottom, box->bottom)};
        }
    }
    return elements;
}

/// Every pair of drawn elements (below `within`, when given) that cover each other, neither
/// inside the other's object (a button's label, a panel's buttons), as "a | b".
std::vector<std::string> Overlaps(const engine::UiFrame& frame, const engine::GameObject* within = nullptr) {
    auto elements = Elements(frame);
    if (within != nullptr) {
        std::erase_if(elements, [within](const auto& e) { return !e.first->transform().IsChildOf(within->transform()); });
    }
    std::vector<std::string> found;
    for (auto a = elements.begin(); a != elements.end(); ++a) {
        for (auto b = std::next(a); b != elements.end(); ++b) {
            const engine::Transform& ta = a->first->transform();
            const engine::Transform& tb = b->first->transform();
            if (ta.IsChildOf(tb) || tb.IsChildOf(ta)) continue;
            if (a->second.Overlaps(b->second)) found.push_back(PathOf(*a->first) + " | " + PathOf(*b->first));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

/// What is wrong with the buttons under a screen as laid out: one outside the window, one not
/// taking a tap at its centre itself, one with something opaque drawn over its centre (a fade,
/// another element), two covering each other. Empty when nothing is.
std::vector<std::string> ButtonProblems(const engine::UiFrame& frame, const engine::GameObject& screen,
                                        const WindowSize& window) {
    std::vector<std::string> problems;
    std::vector<std::pair<std::string, Box>> faces;
    for (const engine::UiTarget& target : frame.targets) {
        const engine::GameObject* object = target.object.get();
        if (!target.face || object == nullptr || !object->transform().IsChildOf(screen.transform())) continue;
        const std::string path = PathOf(*object);
        const Box face = *BoxOf(frame, frame.draws[*target.face]);
        faces.emplace_back(path, face);
        if (!face.Inside(static_cast<float>(window.width), static_cast<float>(window.height))) {
            problems.push_back(path + " reaches outside the window");
        }
        const float x = 0.5f * (face.left + face.right), y = 0.5f * (face.top + face.bottom);
        const engine::UiHit hit = engine::HitAt(frame, {x, y});
        const engine::Button* taker = hit.element != nullptr ? hit.element->button.get() : nullptr;
        if (taker != object->GetComponent<engine::Button>()) {
            problems.push_back(path + " does not take a tap at its centre" +
                               (hit.element != nullptr && hit.element->object.get() != nullptr
                                    ? " (" + PathOf(*hit.element->object) + " does)"
                                    : ""));
        }
        for (std::size_t i = *target.face + 1; i < frame.draws.size(); ++i) {
            const engine::UiDraw& over = frame.draws[i];
            const engine::GameObject* by = over.object.get();
            if (by == nullptr || by->transform().IsChildOf(object->transform())) continue;
            const std::optional<Box> box = BoxOf(frame, over);
            const bool opaque = std::any_of(over.vertices.begin(), over.vertices.end(),
                                            [](const engine::UiVertex& v) { return v.color.a >= 0.5f; });
            if (box && opaque && box->Contains(x, y)) {
                problems.push_back(path + " is drawn under " + PathOf(*by));
                break;
            }
        }
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            if (faces[i].second.Overlaps(faces[j].second)) problems.push_back(faces[i].first + " covers " + faces[j].first);
        }
    }
    if (faces.empty()) problems.push_back(PathOf(screen) + " shows no buttons");
    return problems;
}

class HudLayoutTest : public ::testing::TestWithParam<std::string> {};

TEST_P(HudLayoutTest, NoTwoElementsCoverEachOtherInTheLevelsFirstSecond) {
    // A story level, and survival with its life bar and Brolda counter.
    for (const auto& keys : {std::vector<std::pair<std::string, int>>{}, {{"SurvivalMode", 1}}}) {
        SCOPED_TRACE(keys.empty() ? "story" : "survival");
        for (const WindowSize& window : kWindowSizes) {
            SCOPED_TRACE(window.name);
            PlaySession play(GetParam(), keys, window);
            ASSERT_TRUE(play.ok());
            for (int frame = 1; frame <= 60; ++frame) {
                play.Frames(1);
                if (frame != 1 && frame % 15 != 0) continue;
                EXPECT_EQ(Overlaps(play.Screen()), std::vector<std::string>{}) << "frame " << frame;
            }
            // Once the start offer is answered the crosshair shows, with nothing over it, and
            // nothing on the screen takes a tap: the head-up display is only drawn.
            ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
            play.Frames(2);
            EXPECT_TRUE(play.Find("Player/HUD/Crosshair")->activeInHierarchy());
            const engine::UiFrame inPlay = play.Screen();
            EXPECT_EQ(Overlaps(inPlay), std::vector<std::string>{});
            std::vector<std::string> takers;
            for (const engine::UiTarget& target : inPlay.targets) {
                if (const engine::GameObject* object = target.object.get()) takers.push_back(PathOf(*object));
            }
            EXPECT_EQ(takers, std::vector<std::string>{});
            // The score pop-ups show clear of the crosshair and of everything else.
            for (const char* popup : {"ScorePopups/Score", "ScorePopups/ScoreBrolda"}) play.Find(popup)->SetActive(true);
            play.Frames(1);
            EXPECT_EQ(Overlaps(play.Screen()), std::vector<std::string>{}) << "with the score pop-ups";
        }
    }
}

/// A screen brought up in a fresh session of the level: its root's path, how it comes up.
struct ShownScreen {
    const char* name;
    const char* path;
    std::vector<std::pair<std::string, int>> keys;
    std::function<void(PlaySession&)> bringUp;
};

// A level that opens with a cinematic gives the player control, the pause key with it, at its
// end: about 24 s after the load, the helicopter's fall being in slow motion.
void AwaitControl(PlaySession& play) {
    const auto* input = play.Find("Player")->GetComponent<player::InputControl>();
    ASSERT_NE(input, nullptr);
    for (int i = 0; i < 60 * 40 && !input->enabled(); ++i) play.Frames(1);
    ASSERT_TRUE(input->enabled());
}

const std::vector<ShownScreen>& Screens() {
    static const std::vector<ShownScreen> screens = {
        {"the pause menu", "Player/HUD/PauseMenu/Main", {},
         [](PlaySession& play) {
             AwaitControl(play);
             play.Press("Pause");
         }},
        {"the quit question", "Player/HUD/PauseMenu/NoBack", {},
         [](PlaySession& play) {
             AwaitControl(play);
             play.Press("Pause");
             EXPECT_TRUE(play.Tap("Player/HUD/PauseMenu/Main/Quit").pressed);
         }},
        {"the won screen", "LevelScreens/Win", {},
         [](PlaySession& play) {
             engine::Prefs::SetInt("GoldLevel", 500);
             play.Frames(30);
         }},
        {"the lost screen after a death, over the death's fade", "Player/HUD/Lose", {{"SurvivalMode", 1}},
         [](PlaySession& play) {
             play.Find("Player")->GetComponent<progress::FPSPlayer>()->ApplyDamage(500.0f);
             play.Frames(300);  // the fade is black by now, the screen up for three seconds
         }},
    };
    return screens;
}

TEST_P(HudLayoutTest, EveryButtonOfAShownScreenIsOnTheWindowAndOnTop) {
    for (const ShownScreen& shown : Screens()) {
        SCOPED_TRACE(shown.name);
        PlaySession play(GetParam(), shown.keys);
        ASSERT_TRUE(play.ok());
        play.Frames(2);
        ASSERT_TRUE(play.Tap("Player/HUD/VideoPanel/NoThanks").pressed);
        play.Frames(2);
        shown.bringUp(play);
        play.Frames(2);
        const engine::GameObject* screen = play.Find(shown.path);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->activeInHierarchy());
        for (const WindowSize& window : kWindowSizes) {
            SCOPED_TRACE(window.name);
            play.SetWindow(window);
            play.Frames(1);
            const engine::UiFrame frame = play.Screen();
            EXPECT_EQ(ButtonProblems(frame, *screen, window), std::vector<std::string>{});
            EXPECT_EQ(Overlaps(frame, screen), std::vector<std::string>{}) << "the screen's own texts and buttons";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, HudLayoutTest,
                         ::testing::Values("House", "Office", "Supermarket", "Cafeteria", "Gallery"));

}  // namespace
}  // namespace app::test
