// Texts and meshes are made once and kept while drawn (app/desktop/FrameCache.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop/FrameCache.h"

namespace desktop {
namespace {

TEST(FrameCacheTest, EntriesLiveWhileUsedAndAreFreedAfterKeepFrames) {
    // Dropping an entry destroys its value, as a text's texture is freed on the card.
    auto counter = std::make_shared<int>(30);
    const std::weak_ptr<int> watch = counter;
    FrameCache<std::string, std::shared_ptr<int>> cache(2);
    cache.Insert("30", std::move(counter));
    cache.Insert("生命", std::make_shared<int>(100));
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_NE(cache.Find("生命"), nullptr) << "drawn every frame: kept, frame " << frame;
        if (frame < 2) {
            EXPECT_FALSE(watch.expired()) << "unused for " << frame << " frames: still kept";
        }
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(watch.expired()) << "unused for more than two frames: freed";
    EXPECT_EQ(cache.Find("30"), nullptr);
}

}  // namespace
}  // namespace desktop
