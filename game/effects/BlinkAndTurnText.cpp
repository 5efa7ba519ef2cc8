// game/effects/BlinkAndTurnText.cpp
#include "game/effects/BlinkAndTurnText.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "game/effects/TitleText.h"
#include "game/effects/_Camera.h"

namespace effects {

void text_control::Describe(engine::TypeBuilder<text_control>& t) {
    t.Name("text_control")
        .Field("l1", &text_control::l1)
        .Field("l2", &text_control::l2)
        .Field("text1", &text_control::text1)
        .Field("text2", &text_control::text2)
        .State("t", &text_control::t)
        .State("t_blink", &text_control::t_blink)
        .State("blink", &text_control::blink);
}

// Starts at zero height, so the text stays invisible until Update raises the y scale.
void text_control::Start() {
    transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    engine::SetTextOf(gameObject(), text1);
}

// Runs one of two phases per frame, chosen by _Camera::angle. Below 10 the text grows and the
// blink timer and counter hold their values; from 10 up the blinking runs.
void text_control::Update() {
    const float dt = world().time().deltaTime;
    t += dt;
    if (_Camera::angle < 10.0f) {
        engine::Vec3 scale = transform().localScale();
        scale.y = titles::Approach(scale.y, 1.0f, 10.0f);
        transform().SetLocalScale(scale);
        engine::LensFlare* left = l1.get();
        engine::LensFlare* right = l2.get();
        if (left != nullptr) {
            // The flares part: l1 towards x 1.2, l2 the mirror of its move.
            engine::Vec3 at = left->transform().localPosition();
            // A tenth of the remaining gap per frame, whatever the frame time: from x 0 the steps
            // are 0.12, then 0.108.
            const float step = (1.2f - at.x) / 10.0f;
            at.x += step;
            left->transform().SetLocalPosition(at);
            if (right != nullptr) {
                engine::Vec3 mirrored = right->transform().localPosition();
                mirrored.x -= step;
                right->transform().SetLocalPosition(mirrored);
            }
            if (left->brightness > 0.0f) {
                // Below 1.1 the fade speeds up as it goes: 1.0 loses 0.005 in a frame, 0.1 loses
                // 0.05. The left flare's brightness decides when both stop.
                left->brightness += (left->brightness - 1.1f) / 20.0f;
                if (right != nullptr) right->brightness += (right->brightness - 1.1f) / 20.0f;
            }
        }
        return;
    }
    if (blink >= 7) return;
    t_blink += dt;
    // The wait shrinks as blink rises: 0.3 s at 1, 0.15 s at 2, 0.05 s at 6.
    if (t_blink > 0.3f / static_cast<float>(blink)) {
        // A blink is the text going out; its coming back does not count.
        if (titles::AlphaOf(gameObject()) >= 0.5f) {
            engine::SetAlphaOf(gameObject(), 0.0f);
            ++blink;
        } else {
            engine::SetAlphaOf(gameObject(), 1.0f);
        }
        t_blink = 0.0f;
    }
    // The sixth fade-out brings blink to 7, and the turn follows in the same frame, with alpha
    // restored. Setting 10 makes the check above return from then on, so the turn happens once.
    if (blink == 7) {
        blink = 10;
        transform().Rotate({0.0f, 1.0f, 0.0f}, 180.0f, engine::Space::World);
        engine::SetTextOf(gameObject(), text2);
        engine::SetAlphaOf(gameObject(), 1.0f);
    }
}

}  // namespace effects

// Stands at global scope because an explicit instantiation must sit in a namespace enclosing its
// template, which effects does not.
template const engine::TypeInfo& engine::TypeOf<effects::text_control>();

namespace {
const engine::Registration<effects::text_control> registration;
}  // namespace
