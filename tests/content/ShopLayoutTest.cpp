// The two shop screens as the layout draws them (engine/ui/UiLayout.h, texts measured by the
// engine's estimate) in windows of 16:9, 4:3 and 21:9: a grid of weapon cards where every text
// and button stays on its own card, no two texts and no two buttons overlap, each Take button
// sits exactly where its lock is, and the labels are in Chinese (the gold and upgrade texts are
// the game's own and stay as they are).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/io/Content.h"
#include "engine/io/ObjectPaths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GuiRect;

struct Window {
    int width, height;
    const char* shape;
};
constexpr Window kWindows[] = {{1280, 720, "16:9"}, {1024, 768, "4:3"}, {1680, 720, "21:9"}};

// The weapons of each screen, by their object under the canvas (the soldier has a card too).
struct Screen {
    const char* scene;
    std::vector<std::string> cards;
    std::vector<std::string> locked;  // the cards with a lock over their Take button
};
const Screen kScreens[] = {
    {"Weapons", {"M1911", "Shotgun", "MP5", "AK47", "M4", "Sniper", "Soldier"}, {"Shotgun", "MP5", "AK47", "M4", "Sniper"}},
    {"Weapons2", {"Knife", "Bow", "Katana", "Grenade", "Shield", "Soldier"}, {"Bow", "Katana", "Grenade", "Shield"}},
};

bool Overlap(const GuiRect& a, const GuiRect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.01f && h > 0.01f;
}
bool Inside(const GuiRect& inner, const GuiRect& outer) {
    constexpr float e = 0.01f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.width <= outer.x + outer.width + e &&
           inner.y + inner.height <= outer.y + outer.height + e;
}
std::string Describe(const GuiRect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " × " +
           std::to_string(r.height) + "]";
}
// Whether a text has a Chinese character in it.
bool HasChinese(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xE4 && lead <= 0xE9) return true;  // U+4000 .. U+9FFF, the common ideographs
    }
    return false;
}

class ShopLayout : public game::test::GameTest {
protected:
    ::testing::AssertionResult Load(const std::string& scene) {
        if (auto error = content.Load()) return ::testing::AssertionFailure() << error->Describe();
        content.RegisterScenes(world);
        if (auto error = content.CheckScene(scene)) return ::testing::AssertionFailure() << error->Describe();
        if (!world.LoadSceneNow(scene)) return ::testing::AssertionFailure() << "cannot load " << scene;
        world.RunFrame(1.0f / 60.0f);  // the shop writes its texts in its first frame
        return ::testing::AssertionSuccess();
    }
    engine::GameObject* At(const std::string& path) const { return engine::io::FindByPath(world, path); }
    static engine::UiContext Context(const Window& w) {
        engine::UiContext c;
        c.canvas = engine::FitCanvas(w.width, w.height);
        c.windowSize = {static_cast<float>(w.width), static_cast<float>(w.height)};
        return c;
    }
    // The window rectangle of a draw.
    static GuiRect Bounds(const engine::UiFrame& frame, const engine::UiDraw& draw) {
        engine::Vec2 lo{1e9f}, hi{-1e9f};
        for (const engine::UiVertex& v : draw.vertices) {
            const engine::Vec2 p = engine::CanvasToWindow(frame.canvas, engine::Vec2(v.position));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The card a drawn object belongs to: the weapon group above it, or the weapon an upgrade
    // text of the board is named after; "" for the screen's own elements.
    static std::string CardOf(const std::string& path, const Screen& screen) {
        for (const std::string& card : screen.cards) {
            if (path.starts_with("Canvas/" + card + "/") || path.starts_with("Board/" + card)) return card;
        }
        return "";
    }

    engine::World world;
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::io::Content content{engine::io::Content::DefaultRoot()};
};

// Nothing bought and nothing to spend, and then the longest texts: much gold, every upgrade at
// its cap, everything bought (the locks gone, the soldier shown as bought).
TEST_F(ShopLayout, CardsHoldTheirTextsAndButtonsWithoutOverlapAtEveryWindowShape) {
    const std::vector<std::pair<std::string, int>> longest = {
        {"Gold", 987654321}, {"Soldier", 1},        {"M1911Ammo", 1009},  {"M1911Damage", 504},  {"SniperAmmo", 1004},
        {"SniperDamage", 501}, {"KnifeDamage", 104}, {"BowAmmo", 1009},    {"GrenadeAmmo", 1000}, {"Shotgun", 1},
        {"Bow", 1},           {"ShieldDamage", 104}, {"AK47Damage", 504},  {"M4Ammo", 1009},     {"MP5Damage", 504}};
    for (const bool rich : {false, true}) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.scene) + (rich ? ", everything bought" : ", fresh"));
            engine::Prefs::ResetFallback();
            if (rich) {
                for (const auto& [key, value] : longest) engine::Prefs::SetInt(key, value);
            }
            ASSERT_TRUE(Load(screen.scene));
            for (const Window& window : kWindows) {
                SCOPED_TRACE(window.shape);
                const engine::UiFrame frame = engine::LayOutUi(world, Context(window));
                const GuiRect canvas{frame.canvas.left, frame.canvas.top, engine::kCanvasWidth * frame.canvas.scale,
                                     engine::kCanvasHeight * frame.canvas.scale};
                // Each card's panel.
                std::vector<std::pair<std::string, GuiRect>> cards;
                for (const std::string& card : screen.cards) {
                    const engine::GameObject* panel = At("Canvas/" + card + "/Card");
                    ASSERT_NE(panel, nullptr) << card;
                    for (const engine::UiDraw& draw : frame.draws) {
                        if (draw.object.get() == panel) cards.emplace_back(card, Bounds(frame, draw));
                    }
                }
                ASSERT_EQ(cards.size(), screen.cards.size());
                auto cardRect = [&cards](const std::string& card) {
                    return std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.first == card; })->second;
                };

                struct Drawn {
                    std::string path;
                    GuiRect rect;
                };
                std::vector<Drawn> texts, faces;
                for (const engine::UiDraw& draw : frame.draws) {
                    if (draw.picture && draw.object) texts.push_back({engine::io::PathOf(*draw.object), Bounds(frame, draw)});
                }
                for (const engine::UiTarget& target : frame.targets) {
                    if (target.face) faces.push_back({engine::io::PathOf(*target.object), target.rect});
                }
                EXPECT_GE(texts.size(), 3u * screen.cards.size());
                // The gold to spend is on the screen, with the canvas.
                const std::string gold = rich ? "Gold: 987654321" : "Gold: 0";
                EXPECT_TRUE(std::any_of(frame.draws.begin(), frame.draws.end(),
                                        [&gold](const engine::UiDraw& d) { return d.picture && d.picture->text == gold; }));
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const Drawn& t = texts[i];
                    EXPECT_TRUE(Inside(t.rect, canvas)) << t.path << " leaves the canvas: " << Describe(t.rect);
                    if (const std::string card = CardOf(t.path, screen); !card.empty()) {
                        EXPECT_TRUE(Inside(t.rect, cardRect(card))) << t.path << " leaves its card " << card;
                    }
                    for (std::size_t j = i + 1; j < texts.size(); ++j) {
                        // A button's own text sits on its face, not on another text.
                        EXPECT_FALSE(Overlap(t.rect, texts[j].rect))
                            << t.path << " " << Describe(t.rect) << " overlaps " << texts[j].path << " " << Describe(texts[j].rect);
                    }
                }
                for (std::size_t i = 0; i < faces.size(); ++i) {
                    const Drawn& f = faces[i];
                    EXPECT_TRUE(Inside(f.rect, canvas)) << f.path;
                    if (const std::string card = CardOf(f.path, screen); !card.empty()) {
                        EXPECT_TRUE(Inside(f.rect, cardRect(card))) << f.path << " leaves its card " << card;
                    }
                    for (std::size_t j = i + 1; j < faces.size(); ++j) {
                        EXPECT_FALSE(Overlap(f.rect, faces[j].rect)) << f.path << " overlaps " << faces[j].path;
                    }
                    // A text that is not the button's own stays off its face.
                    for (const Drawn& t : texts) {
                        if (t.path == f.path) {
                            EXPECT_TRUE(Inside(t.rect, f.rect)) << f.path << "'s text leaves its face";
                        } else {
                            EXPECT_FALSE(Overlap(t.rect, f.rect)) << t.path << " lies on the button " << f.path;
                        }
                    }
                }
                for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
                    EXPECT_FALSE(Overlap(cards[i].second, cards[i + 1].second)) << cards[i].first;
                }
            }
        }
    }
}

// The locks are sized over their Take buttons elsewhere: each Take stays exactly where its lock
// is, and the lock (drawn after it) takes the tap on it while it is locked.
TEST_F(ShopLayout, EachTakeButtonSitsWhereItsLockIs) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.scene);
        engine::Prefs::ResetFallback();
        ASSERT_TRUE(Load(screen.scene));
        const engine::UiFrame frame = engine::LayOutUi(world, Context(kWindows[0]));
        for (const std::string& card : screen.locked) {
            SCOPED_TRACE(card);
            const engine::GameObject* take = At("Canvas/" + card + "/Take");
            const engine::GameObject* lock = At("Canvas/" + card + "/Lock");
            ASSERT_NE(take, nullptr);
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(engine::PlacementOf(*take).position, engine::PlacementOf(*lock).position);
            EXPECT_EQ(take->transform().parent(), lock->transform().parent());
            EXPECT_LT(take->transform().GetSiblingIndex(), lock->transform().GetSiblingIndex()) << "the lock is drawn over it";
            const std::optional<engine::Vec2> centre = engine::CentreOf(frame, *take);
            ASSERT_TRUE(centre);
            const engine::UiHit hit = engine::HitAt(frame, *centre);
            ASSERT_NE(hit.element, nullptr);
            EXPECT_EQ(hit.element->object.get(), lock);
        }
    }
}

// The labels the screens add are Chinese; the gold and the upgrade texts (3D texts, written by
// the shop) keep the game's own words.
TEST_F(ShopLayout, TheScreensLabelsAreChinese) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.scene);
        ASSERT_TRUE(Load(screen.scene));
        std::size_t labels = 0;
        for (const engine::Text* text : world.FindObjectsOfType<engine::Text>()) {
            if (text->text.empty()) continue;
            ++labels;
            EXPECT_TRUE(HasChinese(text->text)) << engine::io::PathOf(text->gameObject()) << ": \"" << text->text << "\"";
        }
        EXPECT_GE(labels, 4u * screen.cards.size());
        EXPECT_EQ(engine::TextOf(*At("Board/Gold")), "Gold: 0");
    }
}

}  // namespace
