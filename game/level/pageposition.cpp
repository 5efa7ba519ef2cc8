// game/level/pageposition.cpp
#include "game/level/pageposition.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace level {

namespace {
// The page's three hiding places, world metres.
constexpr std::array<engine::Vec3, 3> kSpots{engine::Vec3{24.105f, 11.374f, 0.0f},
                                             engine::Vec3{-12.56f, -15.94f, 0.0f},
                                             engine::Vec3{7.49f, 1.97f, -12.75f}};
// The page lies flat on every spot (Euler degrees).
constexpr engine::Vec3 kLying{90.0f, 270.0f, 0.0f};
}  // namespace

void pageposition::Describe(engine::TypeBuilder<pageposition>& t) { t.Name("pageposition"); }

void pageposition::Start() {
    const int drawn = world().random().Range(0, static_cast<int>(kSpots.size()));
    transform().SetPosition(kSpots[static_cast<std::size_t>(drawn)]);
    transform().SetEulerAngles(kLying);
}

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::pageposition>();

namespace {
const engine::Registration<level::pageposition> registration;
}  // namespace
