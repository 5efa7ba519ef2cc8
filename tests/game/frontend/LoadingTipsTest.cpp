// The loading screen's tip of the day and its bar, in a tiny loading scene built in code: the tip
// is the seeded choice out of the list and leaves the world's random numbers as they were, and
// the bar fills over the wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Ui.h"
#include "game/frontend/LoadingTips.h"
#include "tests/support/GameTest.h"

namespace frontend {
namespace {

const std::vector<std::string> kTips = {"第一条", "第二条", "第三条", "第四条", "第五条"};

class LoadingTipsTest : public game::test::GameTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    /// A loading screen with a tip text and a bar in a world of this seed; its first frame run.
    struct Screen {
        explicit Screen(std::uint64_t seed, std::vector<std::string> tips = kTips) : world(engine::World::Options{seed}) {
            engine::GameObject& canvas = world.CreateObject("Canvas");
            tip = &world.CreateObject("Tip", &canvas.transform()).AddComponent<engine::Text>();
            tip->text = "(none)";
            bar = &world.CreateObject("Bar", &canvas.transform()).AddComponent<engine::Image>();
            bar->fillAmount = 0.7f;
            LoadingTips& screen = canvas.AddComponent<LoadingTips>();
            screen.tips = std::move(tips);
            screen.tipText = engine::Ref<engine::Text>(tip);
            screen.bar = engine::Ref<engine::Image>(bar);
            world.RunFrame(kStep);
        }
        engine::World world;
        engine::Text* tip = nullptr;
        engine::Image* bar = nullptr;
    };
};

TEST_F(LoadingTipsTest, TheTipIsTheSeededChoiceAndTheWorldsNumbersStayAsTheyWere) {
    std::set<std::string> shown;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Screen a(seed), b(seed);
        EXPECT_EQ(a.tip->text, b.tip->text) << "the same seed shows the same tip";
        engine::World fresh(engine::World::Options{seed});
        EXPECT_EQ(a.tip->text, kTips.at(static_cast<std::size_t>(LoadingTips::ChooseTip(fresh, 5))));
        shown.insert(a.tip->text);
        // The draws after the loading screen are the ones a world of that seed makes anyway.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(a.world.random().Range(0, 1000), fresh.random().Range(0, 1000)) << i;
    }
    EXPECT_GE(shown.size(), 3u) << "other seeds show other tips";
    for (const std::string& tip : shown) EXPECT_NE(std::find(kTips.begin(), kTips.end(), tip), kTips.end()) << tip;

    // With no tips the text stays as it is.
    Screen none(1, {});
    EXPECT_EQ(none.tip->text, "(none)");
    EXPECT_EQ(engine::Log::ProblemCount(), 0u);
}

TEST_F(LoadingTipsTest, TheBarFillsOverTheWait) {
    Screen screen(1);
    EXPECT_NEAR(screen.bar->fillAmount, kStep, 1e-4f) << "empty at the start, one frame in";
    for (int i = 0; i < 29; ++i) screen.world.RunFrame(kStep);
    EXPECT_NEAR(screen.bar->fillAmount, 0.5f, 1e-3f);
    for (int i = 0; i < 60; ++i) screen.world.RunFrame(kStep);
    EXPECT_FLOAT_EQ(screen.bar->fillAmount, 1.0f) << "full, and no further";
}

}  // namespace
}  // namespace frontend
