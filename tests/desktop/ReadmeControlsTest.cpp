// The README's controls table and KeyMap's bindings say the same: every key, mouse button and pad
// button the README lists holds the input of its row, and every binding of KeyMap is listed. The
// front end's own keys are listed too and are never an action's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/KeyMap.h"
#include "app/desktop/PlayerKeys.h"

namespace desktop {
namespace {

// Reads two tables of README.md and holds them against the key map. Table finds a table by its
// header line and uses Split and Trim to cut each row into clean cells. The first test gathers
// {input, control} pairs from the README, checking each against KeyMap on the way, then gathers
// the same pairs from KeyMap and looks for the ones the README lacks. The second does a like check
// for the keys the front end reserves.
std::string Trim(std::string text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // When the text is empty or all spaces both searches find nothing, and the test on first keeps
    // last out of the arithmetic. For " W " both are 1, which gives one character.
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Each round starts right after the last separator, so \"W, Up\" split by a comma gives W and
    // Up. Neighbouring separators give an empty part, which is kept so that cells hold their
    // column.
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size()) {
        parts.push_back(Trim(text.substr(from, at - from)));
    }
    // The rest after the last separator is added even when empty, so the result has at least one
    // part and an empty cell yields one empty name, which callers skip.
    parts.push_back(Trim(text.substr(from)));
    return parts;
}

// The rows of the README table whose header line starts with `header`, cells trimmed.
std::vector<std::vector<std::string>> Table(const std::string& header) {
    // A README that cannot be opened gives no rows instead of an error; the callers' checks on
    // rows and keys turn that into a failure.
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "README.md");
    std::vector<std::vector<std::string>> rows;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.starts_with(header);
            continue;
        }
        // The first line that doesn't start with a pipe ends the table, so later tables are not
        // mixed in.
        if (!line.starts_with("|")) break;
        if (line.starts_with("| ---")) continue;
        // The outer pipes are cut off first, or Split would add an empty cell at either end and
        // break the cell counts. This needs the closing pipe to be the line's last character.
        std::vector<std::string> cells = Split(line.substr(1, line.size() - 2), "|");
        rows.push_back(std::move(cells));
    }
    return rows;
}

using Controls = std::set<std::pair<std::string, std::string>>;  // {input, control}

TEST(ReadmeControlsTest, TheReadmeListsExactlyKeyMapsBindings) {
    const std::vector<std::vector<std::string>> rows = Table("| input | keys | mouse | game pad |");
    ASSERT_FALSE(rows.empty()) << "no controls table in README.md";
    // These names are the README's wording and also the text of the pairs, so a button used in the
    // table needs an entry here.
    const std::map<std::string, Uint8> mouseNames = {{"left button", SDL_BUTTON_LEFT}, {"right button", SDL_BUTTON_RIGHT},
                                                     {"middle button", SDL_BUTTON_MIDDLE}};
    const std::map<std::string, SDL_GameControllerButton> padNames = {
        {"A", SDL_CONTROLLER_BUTTON_A},
        {"B", SDL_CONTROLLER_BUTTON_B},
        {"X", SDL_CONTROLLER_BUTTON_X},
        {"Y", SDL_CONTROLLER_BUTTON_Y},
        {"Start", SDL_CONTROLLER_BUTTON_START},
        {"Back", SDL_CONTROLLER_BUTTON_BACK},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
        {"left stick click", SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {"right stick click", SDL_CONTROLLER_BUTTON_RIGHTSTICK}};

    Controls listed;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), 5u) << "a row of five cells: " << row.front();
        const std::string& input = row[0];
        EXPECT_FALSE(row[4].empty()) << input << ": what it does";
        for (const std::string& key : Split(row[1], ",")) {
            if (key.empty()) continue;
            const std::optional<SDL_Scancode> code = KeyNamed(key);
            ASSERT_TRUE(code) << input << ": \"" << key << "\" is not a key name";
            EXPECT_EQ(ButtonForKey(*code), input) << key;
            // The name is made again from the code, so a key the README writes in another case
            // still equals the pair built from KeyMap below.
            listed.insert({input, "key " + KeyName(*code)});
        }
        for (const std::string& mouse : Split(row[2], ",")) {
            if (mouse.empty() || mouse.starts_with("mouse")) continue;  // the look axes
            ASSERT_TRUE(mouseNames.count(mouse)) << input << ": \"" << mouse << "\"";
            EXPECT_EQ(ButtonForMouse(mouseNames.at(mouse)), input) << mouse;
            listed.insert({input, "mouse " + mouse});
        }
        for (const std::string& pad : Split(row[3], ",")) {
            if (pad.empty()) continue;
            // Sticks and triggers are not in padNames and have no button to look up, so only their
            // wording is checked and they stay out of listed.
            if (!padNames.count(pad)) {
                EXPECT_TRUE(pad.find("stick") != std::string::npos || pad.find("trigger") != std::string::npos)
                    << input << ": \"" << pad << "\" is neither a pad button nor a stick or trigger";
                continue;
            }
            EXPECT_EQ(ButtonForPad(padNames.at(pad)), input) << pad;
            listed.insert({input, "pad " + pad});
        }
    }

    Controls bound;
    for (const KeyBinding& b : KeyBindings()) bound.insert({std::string(b.name), "key " + KeyName(b.key)});
    // KeyMap is asked about each named button in turn, as only the keys come as a list; a button
    // missing from the names is not looked at.
    for (const auto& [name, button] : mouseNames) {
        if (const auto input = ButtonForMouse(button)) bound.insert({std::string(*input), "mouse " + name});
    }
    for (const auto& [name, button] : padNames) {
        if (const auto input = ButtonForPad(button)) bound.insert({std::string(*input), "pad " + name});
    }
    for (const auto& [input, control] : bound) EXPECT_TRUE(listed.count({input, control})) << control << " (" << input << ") is not in README.md";
}

TEST(ReadmeControlsTest, TheFrontEndsOwnKeysAreListedAndNeverAnActions) {
    const std::vector<std::vector<std::string>> rows = Table("| key | what it does |");
    std::set<std::string> keys;
    for (const std::vector<std::string>& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const std::optional<SDL_Scancode> code = KeyNamed(row[0]);
        ASSERT_TRUE(code) << row[0];
        EXPECT_TRUE(ReservedKey(*code)) << row[0];
        // Escape is both reserved and bound to Pause, so it is left out of the check that reserved
        // keys have no action.
        if (*code != SDL_SCANCODE_ESCAPE) {
            EXPECT_EQ(ButtonForKey(*code), std::nullopt) << row[0];
        }
        keys.insert(row[0]);
    }
    // The exact set also fails when the table is missing, since no rows leave keys empty.
    EXPECT_EQ(keys, (std::set<std::string>{"F3", "F12", "Escape"}));
}

}  // namespace
}  // namespace desktop
