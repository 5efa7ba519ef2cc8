/*
 * Stores named boolean flags in a map and reads them back; setting a flag has no other effect
 * here.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        // The map is searched with the string_view itself, so a std::string is built only the
        // first time a name is set.
        values_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    // Uses find rather than operator[], so asking for an unset name adds no entry and HasParameter
    // keeps its answer.
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

bool Animator::HasParameter(std::string_view name) const {
    return values_.contains(name) ||
           std::find(parameters.begin(), parameters.end(), name) != parameters.end();
}

void Animator::OpSetBool(std::string name, bool value) {
    SetBool(name, value);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Name("Animator")
        .Field("parameters", &Animator::parameters)
        .Op("SetBool", &Animator::OpSetBool);
}

// Registered by name in Animation.cpp, which every program that animates links.
template const TypeInfo& TypeOf<Animator>();

}  // namespace engine
