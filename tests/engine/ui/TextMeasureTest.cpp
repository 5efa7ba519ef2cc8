// The engine's estimate of text sizes (engine/ui/TextMeasure.h), which headless layouts use.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextMeasure.h"

namespace engine {
namespace {

TEST(TextMeasureTest, WideCharactersAreOneFontSizeAndOthersAboutHalf) {
    struct Case {
        std::string text;
        float width, height;  // in font sizes
    };
    const Case cases[] = {
        {"", 0.0f, 1.18f},
        {"Shotgun", 7 * 0.55f, 1.18f},
        {"生存模式", 4.0f, 1.18f},
        {"目标得分: 500", 4.0f + 5 * 0.55f, 1.18f},        // a colon, a space and three digits
        {"粉碎\n \n  1", 2.0f, 3 * 1.18f},                   // the widest of three lines
        {"\xff\xfe", 2 * 0.55f, 1.18f},                        // stray bytes: one narrow each
        {"\xe5\x9f", 2 * 0.55f, 1.18f},                        // a cut-off character
    };
    for (const Case& c : cases) {
        const Vec2 size = EstimateTextSize(c.text, 20);
        EXPECT_NEAR(size.x, c.width * 20.0f, 1e-3f) << c.text;
        EXPECT_NEAR(size.y, c.height * 20.0f, 1e-3f) << c.text;
    }
}

}  // namespace
}  // namespace engine
