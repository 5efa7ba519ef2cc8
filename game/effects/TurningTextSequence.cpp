// game/effects/TurningTextSequence.cpp
#include "game/effects/TurningTextSequence.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "game/effects/TitleText.h"

namespace effects {

// Shows a list of texts in turn on two faces, the object itself and its child "text2", by rotating
// the object while their alphas cross over. Start links the faces and fills the list; Update
// waits, turns, then writes the next entry onto the face that has just faded. dc selects which
// face fades next and count holds the turns done.
void Text_control2::Describe(engine::TypeBuilder<Text_control2>& t) {
    t.Name("Text_control2")
        .State("visible1", &Text_control2::visible1)
        .State("visible2", &Text_control2::visible2)
        .Field("delay", &Text_control2::delay)
        .State("count", &Text_control2::count)
        .State("acceleration", &Text_control2::acceleration)
        .State("dc", &Text_control2::dc)
        .State("t", &Text_control2::t)
        .State("first", &Text_control2::first)
        .State("second", &Text_control2::second)
        .Field("text1", &Text_control2::text1)
        .Field("text2", &Text_control2::text2)
        .Field("text3", &Text_control2::text3)
        .Field("text4", &Text_control2::text4)
        .Field("texts", &Text_control2::texts)
        .Field("total_number_of_texts", &Text_control2::total_number_of_texts)
        .Op("rotate", &Text_control2::rotate);
}

void Text_control2::Start() {
    first = &gameObject();
    engine::Transform* child = transform().Find("text2");
    second = child != nullptr ? &child->gameObject() : nullptr;
    // Indexing does not grow the list, so texts needs at least four entries before this runs;
    // entry 0 is left as it is.
    texts[1] = text2;
    texts[2] = text3;
    texts[3] = text4;
}

void Text_control2::Update() {
    if (engine::GameObject* back = second.get()) titles::SetWhite(*back, visible2);
    if (engine::GameObject* front = first.get()) titles::SetWhite(*front, visible1);
    t += world().time().deltaTime;
    // Each turn raises acceleration and so shortens the next wait: a delay of 3 lasts 3 s at 1 and
    // 2.5 s at 1.2. The count test ends the sequence with the last text still showing.
    if (t <= delay / acceleration || count + 1 >= total_number_of_texts) return;
    // The next entry of the list, or "" past its end.
    auto entry = [this](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < texts.size() ? texts[static_cast<std::size_t>(i)] : std::string();
    };
    const engine::Vec3 right{1.0f, 0.0f, 0.0f};
    if (dc == 0) {
        // The product of the alphas eases the turn in and out: at 0.5 each the step is 0.25 * -26
        // = -6.5, and it nears 0 as either alpha does.
        transform().Rotate(right, visible2 * visible1 * -13.0f * 2.0f, engine::Space::World);
        visible1 = titles::Approach(visible1, 0.0f, 15.0f);
        visible2 = titles::Approach(visible2, 1.0f, 15.0f);
        // Approach only closes a fraction of the gap, so 0.01 counts as faded; from 1 that takes
        // about 67 calls.
        if (visible1 <= 0.01f) {
            dc = 1;
            t = 0.0f;
            ++count;
            acceleration += 0.2f;
            // The front is faded by now, so its text changes unseen. count has just been raised,
            // which makes count + 1 the entry for the next turn.
            if (engine::GameObject* front = first.get()) engine::SetTextOf(*front, entry(count + 1));
        }
    } else if (dc == 1) {
        transform().Rotate(right, visible2 * visible1 * -13.0f * 3.0f, engine::Space::World);
        visible1 = titles::Approach(visible1, 1.0f, 10.0f);
        visible2 = titles::Approach(visible2, 0.0f, 10.0f);
        if (visible2 <= 0.01f) {
            dc = 0;
            t = 0.0f;
            ++count;
            acceleration += 0.2f;
            if (engine::GameObject* back = second.get()) engine::SetTextOf(*back, entry(count + 1));
        }
    }
}

void Text_control2::rotate() {
    engine::Vec3 angles = transform().eulerAngles();
    // Takes a hundredth off the x angle per call, whatever the frame time: 50 becomes 49.5.
    angles.x += (0.0f - angles.x) / 100.0f;
    transform().SetEulerAngles(angles);
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Text_control2>();

namespace {
const engine::Registration<effects::Text_control2> registration;
}  // namespace
