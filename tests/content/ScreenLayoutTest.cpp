// The game's screens as a player sees them, checked headless on the engine's layout
// (engine/ui/UiLayout.h, LayOutUi and HitTest) at the window shapes the game is played in:
// 16:9 (1280 × 720), 4:3 (960 × 720) and 21:9 (1680 × 720).
//
//   - In the first second of every play scene no two texts of the head-up display overlap.
//   - Every button of a shown screen (the pause menu, the quit question, the won and the lost
//     screen) lies inside the window and is on top at its centre: a click there reaches it.
//
// These checks are written against the game's real content and report every overlap and every
// covered button by the elements' paths. They are expected to fail until the head-up display
// and the screens have their layout (each element in a place of its own), and to pass from then on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/ObjectPaths.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace {

constexpr double kStep = 1.0 / 60.0;
// Texts closer than this (window pixels, each way) do not count as overlapping: outlines and
// shadows drawn around a text reach that far.
constexpr float kOverlapSlack = 2.0f;

/// A window shape the game is played at.
struct WindowShape {
    const char* name;
    int width;
    int height;
};
const WindowShape kShapes[] = {{"16x9", 1280, 720}, {"4x3", 960, 720}, {"21x9", 1680, 720}};

/// A rectangle in window pixels.
struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    std::string Describe() const { return fmt::format("({:.0f}, {:.0f})..({:.0f}, {:.0f})", left, top, right, bottom); }
};

// The rectangle a draw covers in the window.
Box BoxOf(const engine::UiDraw& draw, const engine::CanvasView& canvas) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::UiVertex& v : draw.vertices) {
        engine::Vec2 p{v.position.x, v.position.y};
        if (draw.space == engine::UiSpace::Canvas) p = engine::CanvasToWindow(canvas, p);
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

bool Overlap(const Box& a, const Box& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kOverlapSlack &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kOverlapSlack;
}

// Plays a scene of the game's content headless as a window of this shape shows it: the screen
// that size, a fixed step, seed 1, a fresh store in memory, a runner script. After every frame
// `look` gets the frame's number (from 1), the world and its UI as laid out for that window.
// (Another content folder for the checks' own laboratory.)
void Play(const std::string& scene, const WindowShape& shape, const std::string& script, long frames,
          const std::function<void(long, engine::World&, const engine::UiFrame&)>& look,
          const std::filesystem::path& content = engine::io::Content::DefaultRoot()) {
    app::SetupOptions options;
    options.scene = scene;
    options.contentRoot = content;
    app::SetupError error;
    const std::unique_ptr<app::GameSession> session = app::GameSession::Create(options, error);
    ASSERT_NE(session, nullptr) << error.message;
    app::ScriptPlayer player(app::ParseScript(nlohmann::json::parse(script)), kStep);
    engine::UiContext context;
    context.canvas = engine::FitCanvas(shape.width, shape.height);
    context.windowSize = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
    // As the window does: the screen is the window's size before the scene and every frame.
    engine::Screen::SetSize(shape.width, shape.height);
    ASSERT_TRUE(session->LoadFirstScene()) << scene << " does not load";
    for (long frame = 0; frame < frames; ++frame) {
        player.RunDue(frame, session->targets());
        session->world().RunFrame(static_cast<float>(kStep));
        look(frame + 1, session->world(), engine::LayOutUi(session->world(), context));
    }
    engine::Screen::SetSize(static_cast<int>(engine::kCanvasWidth), static_cast<int>(engine::kCanvasHeight));
}

// What a text draw is called in a report: its object's path, or the GUI button it labels.
std::string NameOf(const engine::UiDraw& draw, const engine::UiFrame& frame, std::size_t index) {
    if (const engine::GameObject* object = draw.object.get()) return engine::io::PathOf(*object);
    for (std::size_t i = 0; i < frame.guiFaces.size(); ++i) {
        if (frame.guiFaces[i] + 1 == index) return fmt::format("the GUI button \"{}\"", frame.guiButtons[i].label);
    }
    return "a text without an object";
}

// Notes each pair of texts of different elements that overlap in the frame, once, with the
// frame it was first seen in.
void NoteOverlaps(const engine::UiFrame& ui, long frame, std::map<std::string, std::string>& overlaps) {
    struct Drawn {
        std::string name;
        const engine::GameObject* object;
        Box box;
    };
    std::vector<Drawn> texts;
    for (std::size_t i = 0; i < ui.draws.size(); ++i) {
        const engine::UiDraw& draw = ui.draws[i];
        if (!draw.picture || draw.vertices.empty()) continue;
        texts.push_back({NameOf(draw, ui, i) + " \"" + draw.picture->text + "\"", draw.object.get(), BoxOf(draw, ui.canvas)});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Drawn& a = texts[i];
            const Drawn& b = texts[j];
            if ((a.object != nullptr && a.object == b.object) || !Overlap(a.box, b.box)) continue;
            const std::string pair = a.name + " and " + b.name;
            if (!overlaps.contains(pair)) {
                overlaps[pair] = fmt::format("first at frame {}: {} and {}", frame, a.box.Describe(), b.box.Describe());
            }
        }
    }
}

// --- the head-up display's texts ---------------------------------------------------------------

struct HudCase {
    const char* scene;
    WindowShape shape;
};

std::vector<HudCase> HudCases() {
    std::vector<HudCase> cases;
    for (const char* scene : {"House", "Office", "Supermarket", "Cafeteria", "Gallery"}) {
        for (const WindowShape& shape : kShapes) cases.push_back({scene, shape});
    }
    return cases;
}

// Names a case in the test's messages.
void PrintTo(const HudCase& c, std::ostream* out) { *out << c.scene << " at " << c.shape.width << " x " << c.shape.height; }

class HudTexts : public ::testing::TestWithParam<HudCase> {};

TEST_P(HudTexts, NoTwoOverlapInTheFirstSecond) {
    const HudCase& c = GetParam();
    // Each pair once, at the first frame it overlaps.
    std::map<std::string, std::string> overlaps;
    Play(c.scene, c.shape, "[]", 60, [&](long frame, engine::World&, const engine::UiFrame& ui) {
        NoteOverlaps(ui, frame, overlaps);
    });
    std::string report;
    for (const auto& [pair, where] : overlaps) report += fmt::format("\n  {} overlap ({})", pair, where);
    EXPECT_TRUE(overlaps.empty()) << c.scene << " at " << c.shape.width << " x " << c.shape.height << ": "
                                  << overlaps.size() << " pairs of texts overlap:" << report;
}

std::string HudName(const ::testing::TestParamInfo<HudCase>& info) {
    return std::string(info.param.scene) + "_" + info.param.shape.name;
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, HudTexts, ::testing::ValuesIn(HudCases()), HudName);

// --- the buttons of the screens --------------------------------------------------------------------

/// A screen shown by a script on "House" (level 0 of a fresh store, outside survival).
struct ScreenCase {
    const char* name;
    const char* root;    // the screen's object: its buttons are the active ones below it
    const char* script;
    long frames;         // the screen is looked at after this frame
};

const ScreenCase kScreens[] = {
    {"PauseMenu", "Player/HUD/PauseMenu", R"([{"t": 0.5, "press": "Pause"}])", 90},
    {"QuitQuestion", "Player/HUD/PauseMenu/NoBack",
     R"([{"t": 0.5, "press": "Pause"}, {"t": 1.0, "call": "Menugraphicspause.Sure"}])", 90},
    {"Won", "LevelScreens/Win", R"([{"t": 0.5, "set": {"key": "GoldLevel", "int": 500}}])", 240},
    {"Lost", "Player/HUD/Lose", R"([{"t": 0.5, "call": "FPSPlayer.Die"}])", 240},
};

struct ButtonCase {
    ScreenCase screen;
    WindowShape shape;
};

std::vector<ButtonCase> ButtonCases() {
    std::vector<ButtonCase> cases;
    for (const ScreenCase& screen : kScreens) {
        for (const WindowShape& shape : kShapes) cases.push_back({screen, shape});
    }
    return cases;
}

// The face of a button's element as laid out (else the first thing of it that takes clicks).
const engine::UiTarget* FaceOf(const engine::UiFrame& ui, const engine::GameObject& object) {
    const engine::UiTarget* first = nullptr;
    for (const engine::UiTarget& target : ui.targets) {
        if (target.object.get() != &object) continue;
        if (target.face) return &target;
        if (first == nullptr) first = &target;
    }
    return first;
}

// True when `object` is `above` or lies below it.
bool Within(const engine::GameObject* object, const engine::GameObject& above) {
    for (const engine::Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &above) return true;
    }
    return false;
}

// The path of the first element of another object drawn after the button's first draw that
// covers the point mostly opaque (a backdrop, a fade, a text); "" when none does. Such an element
// hides the button even where it lets the click through.
std::string DrawnOver(const engine::UiFrame& ui, const engine::GameObject& button, engine::Vec2 point) {
    std::size_t first = ui.draws.size();
    for (std::size_t i = 0; i < ui.draws.size() && first == ui.draws.size(); ++i) {
        if (ui.draws[i].object.get() == &button) first = i;
    }
    for (std::size_t i = first + 1; i < ui.draws.size(); ++i) {
        const engine::UiDraw& draw = ui.draws[i];
        if (draw.vertices.empty() || Within(draw.object.get(), button)) continue;
        const Box box = BoxOf(draw, ui.canvas);
        const bool covers = point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
        if (!covers || draw.vertices.front().color.a < 0.5f) continue;
        const engine::GameObject* object = draw.object.get();
        return object != nullptr ? engine::io::PathOf(*object) : "a GUI button";
    }
    return "";
}

// What is wrong with one button of a shown screen; "" when nothing is.
std::string Problem(const engine::Button& button, const engine::UiFrame& ui, const WindowShape& shape) {
    const engine::GameObject& object = button.gameObject();
    const std::optional<engine::Vec2> centre = engine::CentreOf(ui, object);
    const engine::UiTarget* face = FaceOf(ui, object);
    if (!centre || face == nullptr) return "is not on the screen";
    const engine::GuiRect& r = face->rect;
    if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > static_cast<float>(shape.width) + 0.5f ||
        r.y + r.height > static_cast<float>(shape.height) + 0.5f) {
        return fmt::format("reaches out of the window: ({:.0f}, {:.0f}) {:.0f} x {:.0f}", r.x, r.y, r.width, r.height);
    }
    const auto at = fmt::format("at its centre ({:.0f}, {:.0f})", centre->x, centre->y);
    std::string problem;
    if (const std::string over = DrawnOver(ui, object, *centre); !over.empty()) {
        problem = fmt::format("is hidden {} by {}, drawn over it", at, over);
    }
    const engine::UiHit hit = engine::HitAt(ui, *centre);
    std::string click;
    if (hit.gui != nullptr) {
        click = fmt::format("the click there goes to the GUI button \"{}\"", hit.gui->label);
    } else if (hit.element == nullptr) {
        click = "nothing takes the click there";
    } else if (hit.element->button.get() != &button) {
        const engine::GameObject* over = hit.element->object.get();
        const engine::Button* other = hit.element->button.get();
        click = fmt::format("the click there is taken by {}{}", over != nullptr ? engine::io::PathOf(*over) : "?",
                            other != nullptr ? fmt::format(", which hands it to {}", engine::io::PathOf(other->gameObject()))
                                             : std::string(", which keeps it"));
    }
    if (click.empty()) return problem;
    return problem.empty() ? fmt::format("{}: {}", at, click) : fmt::format("{}; {}", problem, click);
}

// Names a case in the test's messages.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.screen.name << " at " << c.shape.width << " x " << c.shape.height;
}

class ScreenButtons : public ::testing::TestWithParam<ButtonCase> {};

/// What the button check found on a screen.
struct ButtonCheck {
    bool shown = false;                 ///< the screen's object is active
    std::size_t buttons = 0;            ///< its enabled buttons that are active
    std::vector<std::string> problems;  ///< "path what is wrong", one a button
};

// Checks the buttons below the screen's object (by path) in the frame.
ButtonCheck CheckButtons(const engine::World& world, const std::string& root, const engine::UiFrame& ui,
                         const WindowShape& shape) {
    ButtonCheck check;
    const engine::GameObject* screen = engine::io::FindByPath(world, root);
    check.shown = screen != nullptr && screen->activeInHierarchy();
    if (!check.shown) return check;
    for (const engine::Button* button : screen->GetComponentsInChildren<engine::Button>()) {
        if (!button->enabled()) continue;
        ++check.buttons;
        const std::string problem = Problem(*button, ui, shape);
        if (!problem.empty()) check.problems.push_back(engine::io::PathOf(button->gameObject()) + " " + problem);
    }
    return check;
}

TEST_P(ScreenButtons, AreInsideTheWindowAndOnTopAtTheirCentres) {
    const ButtonCase& c = GetParam();
    ButtonCheck check;
    Play("House", c.shape, c.screen.script, c.screen.frames, [&](long frame, engine::World& world, const engine::UiFrame& ui) {
        if (frame == c.screen.frames) check = CheckButtons(world, c.screen.root, ui, c.shape);
    });
    ASSERT_TRUE(check.shown) << c.screen.root << " is not shown after " << c.screen.frames << " frames";
    EXPECT_GT(check.buttons, 0u) << c.screen.root << " has no button";
    std::string report;
    for (const std::string& problem : check.problems) report += "\n  " + problem;
    EXPECT_TRUE(check.problems.empty()) << c.screen.name << " at " << c.shape.width << " x " << c.shape.height << ": "
                                        << check.problems.size() << " of " << check.buttons
                                        << " buttons cannot be seen or clicked:" << report;
}

std::string ButtonName(const ::testing::TestParamInfo<ButtonCase>& info) {
    return std::string(info.param.screen.name) + "_" + info.param.shape.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenButtons, ::testing::ValuesIn(ButtonCases()), ButtonName);

// --- the checks themselves, on a laboratory scene -------------------------------------------------

// A content folder of one scene, "Lab": a canvas with a score and a clock, a dialog with Yes and
// No, and whatever `more` adds to the canvas after them.
class LabContent {
public:
    LabContent(const std::string& clock, const std::string& no, const std::string& more) {
        std::random_device random;
        root = std::filesystem::temp_directory_path() / ("screen-layout-lab-" + std::to_string(random()));
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes.json") << R"({"scenes": [{"name": "Lab", "file": "scenes/Lab.json"}]})";
        std::ofstream(root / "scenes" / "Lab.json") << R"({"objects": [{"name": "Canvas", "layer": 5, "children": [
            {"name": "Score", "position": [-500, 300, 0], "components": [{"type": "Text", "fields": {"text": "得分: 0", "fontSize": 24}}]},
            {"name": "Clock", "position": )" << clock << R"(, "components": [{"type": "Text", "fields": {"text": "时间: 04:59", "fontSize": 24}}]},
            {"name": "Dialog", "children": [
                {"name": "Yes", "position": [-80, 0, 0], "components": [{"type": "Button"}, {"type": "Text", "fields": {"text": "确定", "fontSize": 28}}]},
                {"name": "No", "position": )" << no << R"(, "components": [{"type": "Button"}, {"type": "Text", "fields": {"text": "取消", "fontSize": 28}}]}]})"
                                                 << more << "]}]}";
    }
    ~LabContent() { std::filesystem::remove_all(root); }
    LabContent(const LabContent&) = delete;
    LabContent& operator=(const LabContent&) = delete;
    std::filesystem::path root;
};

TEST(ScreenChecks, FindOverlappingTextsAndButtonsHiddenOrCovered) {
    const struct {
        const char* what;
        const char* clock;
        const char* no;
        const char* more;
        std::size_t overlaps;
        std::vector<std::string> problems;  // the paths of the buttons found wrong
    } cases[] = {
        {"everything in a place of its own", "[500, 300, 0]", "[80, 0, 0]", "", 0, {}},
        {"the clock on the score", "[-480, 300, 0]", "[80, 0, 0]", "", 1, {}},
        {"No over Yes", "[500, 300, 0]", "[-60, 0, 0]", "", 1, {"Canvas/Dialog/Yes"}},
        {"No half out of the window", "[500, 300, 0]", "[640, 0, 0]", "", 0, {"Canvas/Dialog/No"}},
        {"a black fade drawn over the dialog", "[500, 300, 0]", "[80, 0, 0]",
         R"(, {"name": "Fade", "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 1]}}]})", 0,
         {"Canvas/Dialog/Yes", "Canvas/Dialog/No"}},
        {"a clear fade over the dialog", "[500, 300, 0]", "[80, 0, 0]",
         R"(, {"name": "Fade", "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0]}}]})", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LabContent lab(c.clock, c.no, c.more);
        std::map<std::string, std::string> overlaps;
        ButtonCheck check;
        Play("Lab", kShapes[0], "[]", 2, [&](long frame, engine::World& world, const engine::UiFrame& ui) {
            NoteOverlaps(ui, frame, overlaps);
            check = CheckButtons(world, "Canvas/Dialog", ui, kShapes[0]);
        }, lab.root);
        EXPECT_EQ(overlaps.size(), c.overlaps) << ::testing::PrintToString(overlaps);
        EXPECT_EQ(check.buttons, 2u);
        std::vector<std::string> paths;
        for (const std::string& problem : check.problems) paths.push_back(problem.substr(0, problem.find(' ')));
        EXPECT_EQ(paths, c.problems) << ::testing::PrintToString(check.problems);
    }
}

}  // namespace
