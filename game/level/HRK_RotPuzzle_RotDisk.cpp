// game/level/HRK_RotPuzzle_RotDisk.cpp
#include "game/level/HRK_RotPuzzle_RotDisk.h"

#include "engine/core/TypeBuilder.h"

namespace level {

void HRK_RotPuzzle_RotDisk::Describe(engine::TypeBuilder<HRK_RotPuzzle_RotDisk>& t) {
    t.Name("HRK_RotPuzzle_RotDisk")
        .Field("sensitivity", &HRK_RotPuzzle_RotDisk::sensitivity)
        .Field("rotAxis", &HRK_RotPuzzle_RotDisk::rotAxis);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::HRK_RotPuzzle_RotDisk>();

namespace {
const engine::Registration<level::HRK_RotPuzzle_RotDisk> registration;
}  // namespace
