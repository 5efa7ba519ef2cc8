// game/effects/title.cpp
#include "game/effects/title.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "game/effects/TitleText.h"

namespace effects {

// Types a title as a row of cloned letter objects, the object's name deciding which title and
// when. Start splits the text into characters; Update waits for the start time, then adds one copy
// per interval until the list runs out and a stop flag ends the work. The static texts are shared
// by all instances and overwritten by each Start, while the split letters belong to the instance.
std::string title::characters1 = "";
std::string title::characters2 = "";
std::string title::characters3 = "";

void title::Describe(engine::TypeBuilder<title>& t) {
    t.Name("title")
        .Field("title1", &title::title1)
        .Field("title2", &title::title2)
        .Field("title3", &title::title3)
        .Field("t_l", &title::t_l)
        .Field("delay", &title::delay)
        .State("t", &title::t)
        .State("t_general", &title::t_general)
        .State("let_n", &title::let_n)
        .State("t1_stop", &title::t1_stop)
        .State("t2_stop", &title::t2_stop)
        .State("t3_stop", &title::t3_stop);
}

void title::Start() {
    characters1 = title1;
    characters2 = title2;
    characters3 = title3;
    const std::string& name = gameObject().name();
    letters_ = titles::Characters(name == "title1" ? characters1 : name == "title2" ? characters2 : characters3);
}

void title::Update() {
    const float dt = world().time().deltaTime;
    t_general += dt;
    // Each title object types its own title: the first after one delay, the second after three,
    // the third after five; the third's letters sit closer together.
    const std::string& name = gameObject().name();
    // Set in every branch that goes on, since an unknown name returns, so it can be dereferenced
    // below.
    bool* stop = nullptr;
    float startsAt = 0.0f;
    float spacing = 1.0f / 7.0f;
    if (name == "title1") {
        stop = &t1_stop;
        startsAt = delay;
    } else if (name == "title2") {
        stop = &t2_stop;
        startsAt = 3.0f * delay;
    } else if (name == "title3") {
        stop = &t3_stop;
        startsAt = 5.0f * delay;
        spacing = 0.125f;
    } else {
        return;
    }
    // With a delay of 3 the titles wait for 3, 9 and 15 s. The letter clock runs only after that,
    // so the first letter comes about 0.1 s later still.
    if (*stop || t_general <= startsAt) return;
    t += dt;
    if (t < 0.1f) return;
    // The excess is dropped, so the gap is never under 0.1 s: frames of 0.03 s give a letter every
    // fourth frame, at 0.12 s.
    t = 0.0f;
    const engine::GameObject* letter = t_l.get();
    if (letter != nullptr && static_cast<std::size_t>(let_n) < letters_.size()) {
        engine::Transform& self = transform();
        // The row runs along world x whatever the object's rotation; at a spacing of 1/7, letter 7
        // sits one unit from letter 0.
        const engine::Vec3 at = self.position() + engine::Vec3(static_cast<float>(let_n) * spacing, 0.0f, 0.0f);
        engine::GameObject& copy = world().Instantiate(*letter, at, self.rotation(), self.parent());
        engine::SetTextOf(copy, letters_[static_cast<std::size_t>(let_n)]);
        ++let_n;
    }
    // Tested after the increment, so the last letter sets the flag in its own frame. An empty
    // title or absent template also ends here.
    if (letter == nullptr || static_cast<std::size_t>(let_n) >= letters_.size()) {
        *stop = true;
        let_n = 0;
    }
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResettitleStatics() {
    title::characters1 = "";
    title::characters2 = "";
    title::characters3 = "";
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::title>();

namespace {
const engine::Registration<effects::title> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::ResettitleStatics), true);
}  // namespace
