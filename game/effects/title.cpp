// game/effects/title.cpp
#include "game/effects/title.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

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
