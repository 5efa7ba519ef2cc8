// game/effects/TurningTextSequence.cpp
#include "game/effects/TurningTextSequence.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

void Text_control2::Describe(engine::TypeBuilder<Text_control2>& t) {
    t.Name("Text_control2")
        .Unbuilt("Start")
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
        .Op("rotate", &Text_control2::rotate).Unbuilt();
}

void Text_control2::Start() {
    // Take the two text objects and fill the text list.
}

void Text_control2::rotate() {
    // Add (0 - x angle) / 100 to the x Euler angle.
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::Text_control2>();

namespace {
const engine::Registration<effects::Text_control2> registration;
}  // namespace
