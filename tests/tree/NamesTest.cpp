// The tree checks out whole on file systems that ignore case (the usual ones on Windows and
// macOS): no two files or folders of the same folder have names that differ only in case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Every pair of paths under `root` that differ only in case, as "a and b" texts. Hidden folders
// (version control) and build trees (a folder with a CMakeCache.txt) are not part of the tree.
std::vector<std::string> CaseClashes(const fs::path& root) {
    std::map<std::string, std::string> seen;  // lower-case path -> the first path met
    std::vector<std::string> clashes;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() &&
            (name.starts_with(".") || fs::exists(it->path() / "CMakeCache.txt"))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string path = fs::relative(it->path(), root).generic_string();
        auto [first, inserted] = seen.emplace(Lower(path), path);
        if (!inserted) clashes.push_back(first->second + " and " + path);
    }
    std::sort(clashes.begin(), clashes.end());
    return clashes;
}

TEST(SourceTreeNames, NoTwoPathsDifferOnlyInCase) {
    const fs::path root = GAME_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(root / "game")) << root;
    EXPECT_EQ(CaseClashes(root), std::vector<std::string>{});
}

}  // namespace
