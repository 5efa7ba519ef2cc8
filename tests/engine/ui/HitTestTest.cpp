// What a click reaches (engine/ui/HitTest.h): locks over buttons keep them from being pressed,
// locks below a button pass the click on, a dialog's dim keeps the screen behind it out of reach,
// fades let clicks through, and the immediate-mode GUI goes first.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Gui.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// A shop row and a dialog on one canvas, in drawing order:
//   Take (a button at x -300) with a lock drawn over it as a later sibling (64 × 64, narrower
//   than the 100 × 44 button); Buy (a button at x 0) with its lock as its own child; a clear
//   fade across the canvas; a dialog's dim with its Yes at x 300 (off until opened).
class Covers : public ::testing::Test {
protected:
    Covers() {
        canvas.SetLayer(kUiLayer);
        take.transform().SetLocalPosition({-300.0f, 0.0f, 0.0f});
        takeLock.transform().SetLocalPosition({-300.0f, 0.0f, 0.0f});
        takeLock.AddComponent<Image>().sprite = "lock";
        buyLock.AddComponent<Image>().sprite = "lock";
        fade.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
        dialog.AddComponent<Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
        yes.transform().SetLocalPosition({300.0f, 0.0f, 0.0f});
        dialog.SetActive(false);
        for (Button* b : {&takeButton, &buyButton, &yesButton}) b->AddListener([this, b] { pressed += b->gameObject().name() + " "; });
    }
    // The window point of a canvas point on a 1280 × 720 screen.
    static Vec2 At(float x, float y) { return CanvasToWindow(FitCanvas(1280, 720), {x, y}); }

    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    GameObject& take = world.CreateObject("Take", &canvas.transform());
    Button& takeButton = take.AddComponent<Button>();
    GameObject& takeLock = world.CreateObject("Lock", &canvas.transform());
    GameObject& buy = world.CreateObject("Buy", &canvas.transform());
    Button& buyButton = buy.AddComponent<Button>();
    GameObject& buyLock = world.CreateObject("Lock", &buy.transform());
    GameObject& fade = world.CreateObject("Fade", &canvas.transform());
    GameObject& dialog = world.CreateObject("Dialog", &canvas.transform());
    GameObject& yes = world.CreateObject("Yes", &dialog.transform());
    Button& yesButton = yes.AddComponent<Button>();
    std::string pressed;  // the names of the buttons whose listeners ran, in order
};

TEST_F(Covers, AClickReachesWhatIsOnTopWhereItLands) {
    struct Case {
        const char* where;
        bool dialogOpen;
        Vec2 point;
        const GameObject* element;  // what takes the click; null: nothing
        const Button* button;       // the button it reaches; null: none
    };
    const Case cases[] = {
        {"the lock over Take", false, At(-300.0f, 0.0f), &takeLock, nullptr},
        {"Take's rim beside its narrower lock", false, At(-300.0f + 45.0f, 0.0f), &take, &takeButton},
        {"Buy's own lock, below it", false, At(0.0f, 0.0f), &buyLock, &buyButton},
        {"through the clear fade", false, At(-600.0f, 300.0f), nullptr, nullptr},
        {"the open dialog's dim over Take's rim", true, At(-300.0f + 45.0f, 0.0f), &dialog, nullptr},
        {"the open dialog's Yes", true, At(300.0f, 0.0f), &yes, &yesButton},
    };
    for (const Case& c : cases) {
        dialog.SetActive(c.dialogOpen);
        const UiFrame frame = LayOutUi(world, UiContext{});
        const UiHit hit = HitAt(frame, c.point);
        EXPECT_EQ(hit.gui, nullptr) << c.where;
        EXPECT_EQ(hit.element != nullptr ? hit.element->object.get() : nullptr, c.element) << c.where;
        EXPECT_EQ(hit.element != nullptr ? hit.element->button.get() : nullptr, c.button) << c.where;
    }
}

TEST_F(Covers, ASizedLockCoversItsWholeButtonAndAClickThroughImageTakesNothing) {
    // Sized to the button, the lock over Take keeps its rim out of reach too.
    takeLock.GetComponent<Image>()->size = {100.0f, 44.0f};
    // A crosshair at the centre that clicks pass through, over Buy.
    GameObject& crosshair = world.CreateObject("Crosshair", &canvas.transform());
    Image& cross = crosshair.AddComponent<Image>();
    cross.size = {24.0f, 24.0f};
    cross.raycastTarget = false;
    const UiFrame frame = LayOutUi(world, UiContext{});
    const UiHit rim = HitAt(frame, At(-300.0f + 45.0f, 0.0f));
    ASSERT_NE(rim.element, nullptr);
    EXPECT_EQ(rim.element->object.get(), &takeLock);
    EXPECT_EQ(rim.element->button.get(), nullptr);
    const UiHit centre = HitAt(frame, At(0.0f, 0.0f));
    ASSERT_NE(centre.element, nullptr);
    EXPECT_EQ(centre.element->button.get(), &buyButton) << "the crosshair lets the click through";
}

TEST_F(Covers, ClickingRunsOnlyTheButtonReachedAndSaysWhatTookIt) {
    const UiFrame frame = LayOutUi(world, UiContext{});
    const UiClick locked = ClickAt(world, frame, At(-300.0f, 0.0f));
    EXPECT_TRUE(locked.taken());
    EXPECT_EQ(locked.element.get(), &takeLock);
    EXPECT_EQ(locked.button.get(), nullptr);
    EXPECT_FALSE(locked.pressed);
    EXPECT_EQ(pressed, "") << "the lock kept Take from being pressed";

    const UiClick buyClick = ClickAt(world, frame, At(0.0f, 0.0f));
    EXPECT_EQ(buyClick.button.get(), &buyButton);
    EXPECT_TRUE(buyClick.pressed);
    EXPECT_EQ(pressed, "Buy ");

    EXPECT_FALSE(ClickAt(world, frame, At(-600.0f, 300.0f)).taken()) << "nothing there but the fade";

    // A button that is not interactable takes the click and does nothing.
    buyButton.interactable = false;
    const UiClick dead = ClickAt(world, LayOutUi(world, UiContext{}), At(0.0f, 0.0f));
    EXPECT_EQ(dead.button.get(), &buyButton);
    EXPECT_FALSE(dead.pressed);
    EXPECT_EQ(pressed, "Buy ");
}

TEST_F(Covers, AnElementsCentreIsItsButtonFaceOrNoneOffTheScreen) {
    UiFrame frame = LayOutUi(world, UiContext{});
    const std::optional<Vec2> takeCentre = CentreOf(frame, take);
    ASSERT_TRUE(takeCentre.has_value());
    EXPECT_FLOAT_EQ(takeCentre->x, 340.0f);
    EXPECT_FLOAT_EQ(takeCentre->y, 360.0f);
    EXPECT_TRUE(CentreOf(frame, takeLock).has_value()) << "an icon has a centre too";
    EXPECT_FALSE(CentreOf(frame, yes).has_value()) << "the closed dialog's Yes is not on the screen";
    EXPECT_FALSE(CentreOf(frame, fade).has_value()) << "a fade takes no clicks";

    // Shrunk to nothing (a dialog at the start of its pop-in) is not on the screen either.
    dialog.SetActive(true);
    dialog.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    frame = LayOutUi(world, UiContext{});
    EXPECT_FALSE(CentreOf(frame, yes).has_value());
    EXPECT_EQ(HitAt(frame, At(-300.0f + 45.0f, 0.0f)).element->object.get(), &take) << "nor does it block";
}

// Draws one GUI button over the canvas's centre and counts its presses.
class GuiOverlay : public Behaviour {
public:
    int presses = 0;
    void OnGUI() override {
        if (Gui::Button({590.0f, 340.0f, 100.0f, 40.0f}, "MENU")) ++presses;
    }
};

TEST_F(Covers, TheGuiTakesAClickFirstInItsNextPass) {
    world.AddSubsystem<Gui>();
    auto& overlay = world.CreateObject("Overlay").AddComponent<GuiOverlay>();
    world.RunFrame(1.0f / 60.0f);
    const UiFrame frame = LayOutUi(world, UiContext{});
    const UiClick click = ClickAt(world, frame, At(0.0f, 0.0f));
    ASSERT_TRUE(click.gui.has_value());
    EXPECT_EQ(*click.gui, "MENU");
    EXPECT_EQ(click.element.get(), nullptr);
    EXPECT_EQ(pressed, "") << "Buy under the GUI button is not reached";
    EXPECT_EQ(overlay.presses, 0) << "queued for the next GUI pass";
    world.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(overlay.presses, 1);
}

}  // namespace
}  // namespace engine
