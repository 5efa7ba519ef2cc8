// The keys in use: KeyMap's table with the player's own main keys over it. A key taken from one
// action goes to the other by a swap, so every action keeps a key; the spare keys of the table
// stay unless an action took them; the front end's own keys are never bound.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/desktop/KeyMap.h"
#include "app/desktop/PlayerKeys.h"

namespace desktop {
namespace {

// Checks PlayerKeys, which lays the player's chosen main keys over the fixed table that
// KeyBindings and ButtonForKey read. Bind changes a main key, ButtonFor and MainKey look it up in
// either direction, and Changes gives just what departs from the table, which the constructor
// takes back to rebuild the same state. The expected keys rely on the table's defaults: Forward on
// W with Up as a spare, Jump on Space, Crouch on C.
TEST(PlayerKeysTest, TheActionsAreKeyMapsButtonsWithChineseNames) {
    std::set<std::string_view> names;
    for (const BindableAction& action : BindableActions()) {
        EXPECT_TRUE(names.insert(action.name).second) << action.name << " is listed twice";
        EXPECT_NE(action.label, action.name) << "no Chinese name for " << action.name;
        EXPECT_TRUE(ButtonForKey(PlayerKeys().MainKey(action.name)) == action.name) << action.name;
    }
    for (const KeyBinding& b : KeyBindings()) {
        // Each key of the table needs a reason to be missing from the bindable actions, so a new
        // binding that is neither bindable, reserved nor Pause fails here.
        EXPECT_TRUE(names.count(b.name) || ReservedKey(b.key) || b.name == "Pause") << b.name << " cannot be bound";
    }
    EXPECT_FALSE(names.count("Pause")) << "pause stays on Escape, which the settings screen needs";
    EXPECT_TRUE(names.count("Jump"));
}

TEST(PlayerKeysTest, WithoutChoicesTheKeysAreKeyMaps) {
    const PlayerKeys keys;
    for (const KeyBinding& b : KeyBindings()) EXPECT_EQ(keys.ButtonFor(b.key), ButtonForKey(b.key)) << KeyName(b.key);
    // J is free in the table, which is why it can stand for a key without an action.
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_J), std::nullopt);
    EXPECT_TRUE(keys.Changes().empty());
}

TEST(PlayerKeysTest, BindingMovesTheMainKeyAndSwapsWithTheActionThatHadIt) {
    PlayerKeys keys;
    ASSERT_TRUE(keys.Bind("Forward", SDL_SCANCODE_I));
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_I), "Forward");
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_W), std::nullopt) << "the old main key is free";
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_UP), "Forward") << "the spare arrow key stays";

    ASSERT_TRUE(keys.Bind("Jump", SDL_SCANCODE_I));
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_I), "Jump");
    EXPECT_EQ(keys.MainKey("Forward"), SDL_SCANCODE_SPACE) << "swapped: Forward takes Jump's old key";
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_SPACE), "Forward");

    // Up is only a spare key of Forward, so Crouch takes it without a swap.
    ASSERT_TRUE(keys.Bind("Crouch", SDL_SCANCODE_UP));
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_UP), "Crouch") << "a main key beats a spare key";

    // Back to the table's keys: nothing left to keep.
    ASSERT_TRUE(keys.Bind("Forward", SDL_SCANCODE_W));
    // Forward left Space in the bind before, so Jump gets it back without another swap.
    ASSERT_TRUE(keys.Bind("Jump", SDL_SCANCODE_SPACE));
    ASSERT_TRUE(keys.Bind("Crouch", SDL_SCANCODE_C));
    EXPECT_TRUE(keys.Changes().empty());
}

TEST(PlayerKeysTest, ReservedKeysAndUnknownActionsAreRefused) {
    PlayerKeys keys;
    for (const SDL_Scancode reserved : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F3, SDL_SCANCODE_F12}) {
        EXPECT_FALSE(keys.Bind("Jump", reserved)) << KeyName(reserved);
    }
    EXPECT_FALSE(keys.Bind("Dance", SDL_SCANCODE_K));
    // Pause is a button of the table but not a bindable action, so it is refused just like an
    // unknown name, even with a free key.
    EXPECT_FALSE(keys.Bind("Pause", SDL_SCANCODE_K));
    EXPECT_TRUE(keys.Changes().empty());
    EXPECT_EQ(keys.ButtonFor(SDL_SCANCODE_ESCAPE), "Pause");
}

TEST(PlayerKeysTest, SavedChoicesComeBackTheSame) {
    PlayerKeys keys;
    keys.Bind("Jump", SDL_SCANCODE_W);  // a swap: two changes
    keys.Bind("Prone", SDL_SCANCODE_T);
    // Rebuilt from the changes alone: Jump on W implies Forward on Space, and both have to be
    // among them for the swap to survive.
    const PlayerKeys again(keys.Changes());
    EXPECT_EQ(again.Changes(), keys.Changes());
    EXPECT_EQ(again.ButtonFor(SDL_SCANCODE_W), "Jump");
    EXPECT_EQ(again.ButtonFor(SDL_SCANCODE_SPACE), "Forward");
    EXPECT_EQ(again.ButtonFor(SDL_SCANCODE_T), "Prone");
}

// Bindings can be stored and read as text only if KeyNamed undoes KeyName. Text that names no key,
// the empty one included, gives nullopt instead of some default key.
TEST(PlayerKeysTest, KeyNamesReadBack) {
    for (const SDL_Scancode key : {SDL_SCANCODE_W, SDL_SCANCODE_SPACE, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_KP_5}) {
        EXPECT_EQ(KeyNamed(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyNamed("left shift"), SDL_SCANCODE_LSHIFT) << "case does not matter";
    EXPECT_EQ(KeyNamed("no such key"), std::nullopt);
    EXPECT_EQ(KeyNamed(""), std::nullopt);
}

}  // namespace
}  // namespace desktop
