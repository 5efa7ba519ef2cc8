// game/effects/BloomEffect.cpp
#include "game/effects/BloomEffect.h"

#include "engine/core/TypeBuilder.h"

namespace effects {

// Describes a behaviour under its name alone; it adds no fields, messages or per-frame work of its
// own.
void BloomEffect::Describe(engine::TypeBuilder<BloomEffect>& t) {
    t.Name("BloomEffect");
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::BloomEffect>();

namespace {
const engine::Registration<effects::BloomEffect> registration;
}  // namespace
