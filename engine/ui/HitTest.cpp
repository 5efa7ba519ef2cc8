#include "engine/ui/HitTest.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kHoverLift = 0.15f;  // added to each colour channel of a face under the mouse

Vec2 Centre(const GuiRect& rect) { return {rect.x + 0.5f * rect.width, rect.y + 0.5f * rect.height}; }

}  // namespace

UiHit HitAt(const UiFrame& frame, Vec2 point) {
    for (const GuiButton& button : frame.guiButtons) {
        if (button.rect.Contains(point.x, point.y)) return {&button, nullptr};
    }
    for (auto it = frame.targets.rbegin(); it != frame.targets.rend(); ++it) {
        if (it->rect.Contains(point.x, point.y)) return {nullptr, &*it};
    }
    return {};
}

std::optional<Vec2> CentreOf(const UiFrame& frame, const GameObject& object) {
    const UiTarget* first = nullptr;
    for (const UiTarget& target : frame.targets) {
        if (target.object.get() != &object) continue;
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
            v.color.r = std::min(v.color.r + kHoverLift, 1.0f);
            v.color.g = std::min(v.color.g + kHoverLift, 1.0f);
            v.color.b = std::min(v.color.b + kHoverLift, 1.0f);
        }
    };
    const UiHit hit = HitAt(frame, pointer);
    if (hit.gui != nullptr) {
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

}  // namespace engine
