// The layer collision matrix and its physics.json form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/physics/LayerMatrix.h"

namespace engine::test {
namespace {

TEST(LayerMatrix, EveryPairCollidesUntilToldOtherwise) {
    LayerMatrix m;
    EXPECT_TRUE(m.Collides(0, 31));
    EXPECT_TRUE(m.Set(3, 17, false));
    EXPECT_FALSE(m.Collides(3, 17));
    EXPECT_FALSE(m.Collides(17, 3));
    EXPECT_TRUE(m.Collides(3, 3));
    // Layers run from 0 to 31. Set refuses anything outside and says so by returning false, while
    // Collides answers true for such a layer.
    EXPECT_FALSE(m.Set(32, 0, false));
    EXPECT_TRUE(m.Collides(-1, 3));
}

struct DocumentCase {
    const char* text;
    bool valid;
};

TEST(LayerMatrix, LoadsIgnorePairsAndRejectsMalformedDocuments) {
    const DocumentCase cases[] = {
        {R"({"ignore": [[8, 9], [31, 31]]})", true}, {R"({})", true},
        {R"({"ignore": [[8]]})", false},             {R"({"ignore": [[8, 32]]})", false},
        {R"({"ignore": {"8": 9}})", false},          {R"([1, 2])", false},
        {R"({"ignore": [["a", 1]]})", false},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.text);
        LayerMatrix m;
        // No document below names this pair, so it shows what Load did: a good document makes 1
        // and 2 collide again, a bad one leaves them apart.
        m.Set(1, 2, false);
        // Each text must be valid JSON, since parse throws otherwise; the bad cases are wrong only
        // in structure or range.
        const auto error = m.Load(nlohmann::json::parse(c.text));
        EXPECT_EQ(!error.has_value(), c.valid);
        // A bad document leaves the matrix as it was; a good one replaces it.
        EXPECT_EQ(m.Collides(1, 2), c.valid);
    }
    LayerMatrix m;
    ASSERT_FALSE(m.Load(nlohmann::json::parse(R"({"ignore": [[8, 9], [31, 31]]})")).has_value());
    EXPECT_FALSE(m.Collides(9, 8));
    // A layer may be listed with itself, and that leaves other layers' own pairs alone.
    EXPECT_FALSE(m.Collides(31, 31));
    EXPECT_TRUE(m.Collides(8, 8));
}

TEST(LayerMatrix, LoadsAFileAndTreatsAMissingOneAsEmpty) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "layer_matrix_test";
    std::filesystem::create_directories(dir);
    LayerMatrix m;
    m.Set(4, 5, false);
    // A missing file is no error, yet it still replaces the matrix: 4 and 5 collide again.
    EXPECT_FALSE(m.LoadFile(dir / "absent.json").has_value());
    EXPECT_TRUE(m.Collides(4, 5));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadFile reads it.
    std::ofstream(dir / "physics.json") << R"({"ignore": [[2, 6]]})";
    EXPECT_FALSE(m.LoadFile(dir / "physics.json").has_value());
    EXPECT_FALSE(m.Collides(6, 2));
    std::ofstream(dir / "bad.json") << "{ not json";
    // Text that is not JSON at all must come back as an error, not as an exception.
    EXPECT_TRUE(m.LoadFile(dir / "bad.json").has_value());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine::test
