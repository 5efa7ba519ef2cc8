/*
 * Finds what lies under a window point of a laid-out frame and acts on it. HitAt holds the rule
 * that ClickAt and Highlight share, so the face that lights up belongs to the button a click would
 * reach. Two further checks tell whether a pressable button is up: one walks the hierarchy afresh,
 * the other keeps a list of buttons between calls.
 */
#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kHoverLift = 0.15f;  // added to each colour channel of a face under the mouse

Vec2 Centre(const GuiRect& rect) { return {rect.x + 0.5f * rect.width, rect.y + 0.5f * rect.height}; }

// Whether the object (active so far) or one below it shows a button that can be pressed. Walks
// the hierarchy without taking memory: the cursor rule asks it after every frame.
bool ShowsButtonsBelow(const Transform& transform) {
    const GameObject& object = transform.gameObject();
    // An inactive object hides its whole subtree, so its children are not visited.
    if (!object.activeSelf()) return false;
    if (const auto* button = object.GetComponent<Button>(); button != nullptr && button->enabled() && button->interactable) {
        const Vec2 scale = PlacementOf(object).scale;
        if (scale.x != 0.0f && scale.y != 0.0f) return true;
    }
    for (const Transform* child : transform.children()) {
        if (ShowsButtonsBelow(*child)) return true;
    }
    return false;
}

}  // namespace

UiHit HitAt(const UiFrame& frame, Vec2 point) {
    for (const GuiButton& button : frame.guiButtons) {
        if (button.rect.Contains(point.x, point.y)) return {&button, nullptr};
    }
    // Walked from the back, because where targets overlap the later one in the list is the
    // top-most.
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it) {
        if (it->rect.Contains(point.x, point.y)) return {nullptr, &*it};
    }
    return {};
}

std::optional<Vec2> CentreOf(const UiFrame& frame, const GameObject& object) {
    const UiTarget* first = nullptr;
    for (const UiTarget& target : frame.targets) {
        if (target.object.get() != &object) continue;
        // A face wins even when another target of the object came earlier; the first target is
        // only the fallback.
        if (target.face) return Centre(target.rect);
        if (first == nullptr) first = &target;
    }
    if (first == nullptr) return std::nullopt;
    return Centre(first->rect);
}

UiClick ClickAt(World& world, const UiFrame& frame, Vec2 point) {
    UiClick click;
    const UiHit hit = HitAt(frame, point);
    if (hit.gui != nullptr) {
        click.gui = hit.gui->label;
        if (auto* gui = world.GetSubsystem<Gui>()) gui->Click(point.x, point.y);
        return click;
    }
    if (hit.element == nullptr) return click;
    click.element = hit.element->object;
    click.button = hit.element->button;
    // The button is looked up again: an earlier click of the same pass may have destroyed it.
    if (Button* button = click.button.get()) click.pressed = button->Click();
    return click;
}

void Highlight(UiFrame& frame, Vec2 pointer) {
    auto lift = [&frame](std::size_t index) {
        for (UiVertex& v : frame.draws[index].vertices) {
            // Channels are capped at 1, so 0.95 becomes 1.0 and not 1.10; alpha is left as it is.
            v.color.r = std::min(v.color.r + kHoverLift, 1.0f);
            v.color.g = std::min(v.color.g + kHoverLift, 1.0f);
            v.color.b = std::min(v.color.b + kHoverLift, 1.0f);
        }
    };
    const UiHit hit = HitAt(frame, pointer);
    if (hit.gui != nullptr) {
        // The hit points into guiButtons, so its distance from the start is the button's index.
        // guiFaces must therefore list the draws in the same order as guiButtons.
        lift(frame.guiFaces[static_cast<std::size_t>(hit.gui - frame.guiButtons.data())]);
        return;
    }
    if (hit.element == nullptr) return;
    const Button* button = hit.element->button.get();
    if (button == nullptr || !button->interactable) return;
    // The face of the button the click would reach (the element itself or its button's face).
    for (const UiTarget& t : frame.targets) {
        if (t.face && t.button.get() == button) {
            lift(*t.face);
            return;
        }
    }
}

bool ShownButtons::Check(const World& world) {
    if (const auto* gui = world.GetSubsystem<Gui>(); gui != nullptr && !gui->buttons().empty()) return true;
    // The list belongs to one world at one layout version; a change in either one rebuilds it.
    if (of_ != &world || version_ != world.layoutVersion()) {
        buttons_.clear();
        for (Button* button : world.FindObjectsOfType<Button>()) buttons_.emplace_back(button);
        of_ = &world;
        version_ = world.layoutVersion();
    }
    for (const Ref<Button>& ref : buttons_) {
        const Button* button = ref.get();
        // These states can change without a new layout version, so they are read on each call. A
        // reference whose button is gone yields null and is passed over.
        if (button == nullptr || !button->enabled() || !button->interactable) continue;
        const Vec2 scale = PlacementOf(button->gameObject()).scale;
        if (scale.x != 0.0f && scale.y != 0.0f) return true;
    }
    return false;
}

bool ShowsButtons(const World& world) {
    if (const auto* gui = world.GetSubsystem<Gui>(); gui != nullptr && !gui->buttons().empty()) return true;
    for (const Transform* root : world.roots()) {
        if (ShowsButtonsBelow(*root)) return true;
    }
    return false;
}

}  // namespace engine
