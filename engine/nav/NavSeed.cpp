#include "engine/nav/NavSeed.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void NavSeed::Describe(TypeBuilder<NavSeed>& t) {
    t.Name("NavSeed");
}

template const TypeInfo& TypeOf<NavSeed>();
namespace {
// Registered by Navigation.cpp, which every run that navigates links (a registration here alone
// would be dropped by the linker).
}

}  // namespace engine
