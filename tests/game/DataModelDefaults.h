// Compares the registered defaults of component types with the game's data-model tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/io/ObjectPaths.h"

namespace game::test {

/// One expected default: a type, one of its fields, and the field's JSON value on a fresh
/// component (numbers, texts, [x, y, z], null for an empty reference, ...).
struct DefaultCase {
    const char* type;
    const char* field;
    nlohmann::json expected;
};

/// Writes references as paths (a fresh component has none).
class DefaultsWriter : public engine::FieldWriter {
public:
    nlohmann::json PathOf(const engine::GameObject& go) const override { return engine::io::PathOf(go); }
};

/// Checks every case: the type is registered, has the field, and a fresh one holds the value.
/// Floats are compared with a relative tolerance of 1e-6.
inline void ExpectDefaults(const std::vector<DefaultCase>& cases) {
    DefaultsWriter writer;
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const engine::TypeInfo* type = engine::TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr) << "type not registered";
        ASSERT_TRUE(type->create) << "type cannot be created";
        const engine::FieldInfo* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr) << "field not registered";
        auto fresh = type->create();
        const nlohmann::json actual = field->write(*fresh, writer);
        if (actual.is_number_float() && c.expected.is_number()) {
            const double a = actual.get<double>();
            const double e = c.expected.get<double>();
            EXPECT_NEAR(a, e, 1e-6 * std::max(1.0, std::abs(e)));
        } else {
            EXPECT_EQ(actual, c.expected);
        }
    }
}

}  // namespace game::test
