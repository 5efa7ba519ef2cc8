// game/level/HRK_DialogCreator.cpp
#include "game/level/HRK_DialogCreator.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_DialogCreator::Describe(engine::TypeBuilder<HRK_DialogCreator>& t) {
    t.Name("HRK_DialogCreator").Op("Play", &HRK_DialogCreator::Play).Unbuilt();
}

void HRK_DialogCreator::Play() {
    // Show this dialog.
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_DialogCreator>();

namespace {
const engine::Registration<level::HRK_DialogCreator> registration;
}  // namespace
