// Buttons with listeners, interactable state, immediate-mode GUI buttons, and text helpers.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// Checks clicks by two routes, then the text helpers. Button::Click runs the listeners during the
// call and tells by its return value whether the click was taken. Gui::Click and Gui::ClickLabel
// come before a RunFrame, in which OnGUI sees the press. Counter and MenuButton tally what
// arrives, so the tests can compare totals.
class Counter : public Behaviour {
public:
    int presses = 0;
    int last = 0;
    void Press(int n) {
        ++presses;
        last = n;
    }
    // The listener in the first test names its target by these two strings, so they must stay the
    // same in both places.
    static void Describe(TypeBuilder<Counter>& t) { t.Name("UiTestCounter").Op("Press", &Counter::Press); }
};
const Registration<Counter> counterRegistration;

TEST(UiTest, ButtonRunsBoundThenAddedListenersOnlyWhenInteractable) {
    World world;
    GameObject& go = world.CreateObject("Start");
    Counter& counter = go.AddComponent<Counter>();
    Button& button = go.AddComponent<Button>();
    button.onClick.push_back(Listener{Ref<GameObject>(go), "UiTestCounter", "Press", Value(7)});
    std::vector<std::string> order;
    // Records the press count at the moment it runs: "added 1" shows that Press had already run,
    // while the opposite order would give "added 0".
    button.AddListener([&] { order.push_back("added " + std::to_string(counter.presses)); });

    EXPECT_TRUE(button.Click());
    EXPECT_EQ(counter.presses, 1);
    EXPECT_EQ(counter.last, 7);
    EXPECT_EQ(order, std::vector<std::string>{"added 1"}) << "added listeners run after the bound ones";

    button.interactable = false;
    EXPECT_FALSE(button.Click());
    // Restored first, so that only the inactive object can make the next click fail.
    button.interactable = true;
    go.SetActive(false);
    EXPECT_FALSE(button.Click()) << "a button on an inactive object ignores clicks";
    EXPECT_EQ(counter.presses, 1);
}

class MenuButton : public Behaviour {
public:
    int pressed = 0;
    void OnGUI() override {
        // Drawn twice in one pass: a click still counts once.
        if (Gui::Button(GuiRect{10, 10, 60, 20}, "MENU")) ++pressed;
        if (Gui::Button(GuiRect{10, 10, 60, 20}, "MENU")) ++pressed;
    }
};

TEST(UiTest, GuiButtonIsPressedOncePerClick) {
    World world;
    Gui& gui = world.AddSubsystem<Gui>();
    MenuButton& menu = world.CreateObject("back").AddComponent<MenuButton>();
    // A pass without a click fills buttons(), with one entry for each of the two calls in OnGUI.
    world.RunFrame(1.0f / 60.0f);
    ASSERT_EQ(gui.buttons().size(), 2u);
    EXPECT_EQ(gui.buttons()[0].label, "MENU");

    // The point (15, 15) lies inside the rectangle, which spans x 10 to 70 and y 10 to 30.
    gui.Click(15, 15);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(menu.pressed, 1);
    gui.Click(200, 200);  // misses
    world.RunFrame(1.0f / 60.0f);
    gui.ClickLabel("MENU");
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(menu.pressed, 2);
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(menu.pressed, 2) << "a click is not kept for later passes";
}

TEST(UiTest, TextHelpersReachWhicheverTextTheObjectHas) {
    World world;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<TextMesh>().text = "+25";
    GameObject& b = world.CreateObject("b");
    EXPECT_EQ(TextOf(a), "+25");
    EXPECT_TRUE(SetTextOf(a, "HEADSHOT \n +50"));
    EXPECT_EQ(a.GetComponent<TextMesh>()->text, "HEADSHOT \n +50");
    EXPECT_FALSE(SetTextOf(b, "x"));
    EXPECT_EQ(TextOf(b), "");
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
}

}  // namespace
}  // namespace engine
