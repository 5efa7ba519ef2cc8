#include "engine/nav/NavSeed.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

void NavSeed::Describe(TypeBuilder<NavSeed>& t) {
    t.Name("NavSeed");
}

template const TypeInfo& TypeOf<NavSeed>();
namespace {
const Registration<NavSeed> seedRegistration;
}

}  // namespace engine
