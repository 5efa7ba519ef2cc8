// --list-unbuilt: the operations and updates of the game whose bodies are not built yet, one a
// line, sorted, with a count line; and the count that README.md gives is the count of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Core.h"
#include "engine/core/TypeInfo.h"

namespace app::test {
namespace {

// A type of this test whose lifecycle callback and operation are marked not built, so that the
// listing has lines to check whatever the game has left to build.
class UnbuiltProbe : public engine::Behaviour {
public:
    void Poke() {}
    static void Describe(engine::TypeBuilder<UnbuiltProbe>& t) {
        t.Name("UnbuiltProbe").Unbuilt("Start").Op("Poke", &UnbuiltProbe::Poke).Unbuilt();
    }
};
const engine::Registration<UnbuiltProbe> probeRegistration;
constexpr std::string_view kProbePrefix = "UnbuiltProbe.";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

constexpr std::string_view kCountText = " operations and updates of the game are not built yet";

// The whole number that ends text just before position `end` (-1 when there is none).
long NumberBefore(const std::string& text, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1])) != 0) --begin;
    if (begin == end) return -1;
    return std::stol(text.substr(begin, end - begin));
}

// The lines of the listing before its count line, and the number the count line gives.
struct Listing {
    std::vector<std::string> names;
    long count = -1;
};

Listing ReadListing() {
    const CommandLine line = ParseCommandLine({"--list-unbuilt"});
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.status, kCompleted);
    EXPECT_TRUE(line.message.empty()) << line.message;
    Listing out;
    out.names = Lines(line.output);
    if (out.names.empty()) return out;
    const std::string last = out.names.back();
    out.names.pop_back();
    const bool countLine = last.size() > kCountText.size() &&
                           last.compare(last.size() - kCountText.size(), kCountText.size(), kCountText) == 0;
    EXPECT_TRUE(countLine) << last;
    if (countLine) out.count = NumberBefore(last, last.size() - kCountText.size());
    EXPECT_EQ(std::to_string(out.count) + std::string(kCountText), last) << "nothing before the count";
    return out;
}

TEST(UnbuiltList, IsSortedTypeOperationLinesWithACount) {
    const Listing listing = ReadListing();
    ASSERT_FALSE(listing.names.empty()) << "the game registers its types in this test";
    EXPECT_EQ(listing.count, static_cast<long>(listing.names.size()));
    EXPECT_TRUE(std::is_sorted(listing.names.begin(), listing.names.end()));
    EXPECT_EQ(std::adjacent_find(listing.names.begin(), listing.names.end()), listing.names.end())
        << "no name twice";
    for (const std::string& name : listing.names) {
        const auto dot = name.find('.');
        ASSERT_NE(dot, std::string::npos) << name;
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name.substr(0, dot));
        ASSERT_NE(type, nullptr) << "a registered type: " << name;
        EXPECT_NE(std::find(type->unbuilt.begin(), type->unbuilt.end(), name.substr(dot + 1)),
                  type->unbuilt.end())
            << name;
    }
    // The probe's two: a lifecycle callback and an operation.
    EXPECT_NE(std::find(listing.names.begin(), listing.names.end(), "UnbuiltProbe.Start"), listing.names.end());
    EXPECT_NE(std::find(listing.names.begin(), listing.names.end(), "UnbuiltProbe.Poke"), listing.names.end());
}

TEST(UnbuiltList, StandsAloneOnTheCommandLine) {
    const CommandLine line = ParseCommandLine({"--list-unbuilt", "--scene", "Menu"});
    EXPECT_FALSE(line.run);
    EXPECT_EQ(line.status, kBadArguments);
    EXPECT_NE(line.message.find("--list-unbuilt"), std::string::npos);
}

TEST(UnbuiltList, ReadmeGivesItsCount) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in) << "README.md of the source tree";
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const std::string phrase = std::string(kCountText) + "; `./game.sh run --list-unbuilt` lists them";
    const std::size_t at = readme.find(phrase);
    ASSERT_NE(at, std::string::npos) << "README.md has the count line";
    // The game's own marks: the listing without this test's probe.
    const Listing listing = ReadListing();
    const long probes = std::count_if(listing.names.begin(), listing.names.end(),
                                      [](const std::string& name) { return name.starts_with(kProbePrefix); });
    EXPECT_EQ(NumberBefore(readme, at), listing.count - probes)
        << "update the count in README.md when a body is built and its mark removed";
}

}  // namespace
}  // namespace app::test
