// --list-unbuilt: the operations and updates of the game whose bodies are not built yet, one a
// line, sorted, with a count line; and the count that README.md gives is the count of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/TypeInfo.h"

namespace app::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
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
    static const std::regex kCount(R"((\d+) operations and updates of the game are not built yet)");
    std::smatch m;
    const std::string last = out.names.back();
    out.names.pop_back();
    EXPECT_TRUE(std::regex_match(last, m, kCount)) << last;
    if (!m.empty()) out.count = std::stol(m[1].str());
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
    // Two that are surely not built: a lifecycle callback and an operation.
    EXPECT_NE(std::find(listing.names.begin(), listing.names.end(), "AI.Awake"), listing.names.end());
    EXPECT_NE(std::find(listing.names.begin(), listing.names.end(), "AI.Patrol"), listing.names.end());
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
    static const std::regex kLine(
        R"((\d+) operations and updates of the game are not built yet; `\./game\.sh run --list-unbuilt` lists them)");
    std::smatch m;
    const std::string readme = text.str();
    ASSERT_TRUE(std::regex_search(readme, m, kLine)) << "README.md has the count line";
    EXPECT_EQ(std::stol(m[1].str()), ReadListing().count)
        << "update the count in README.md when a body is built and its mark removed";
}

}  // namespace
}  // namespace app::test
