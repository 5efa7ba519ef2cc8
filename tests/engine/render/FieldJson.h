// Reading and writing render components' scene fields as a scene file and a report give them,
// without a content folder: render fields name no objects, so the reader has none.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Core.h"

namespace engine::test {

/// A field reader for fields that name no objects: any object, component or template is an error.
class NoObjects final : public FieldReader {
public:
    bool checking() const override { return false; }
    GameObject* Object(std::string_view path) override { throw FieldError{"no object " + std::string(path)}; }
    Component* ComponentAt(std::string_view path, const TypeInfo&) override {
        throw FieldError{"no component " + std::string(path)};
    }
    GameObject* Template(std::string_view name) override { throw FieldError{"no template " + std::string(name)}; }
};

/// A field writer for fields that name no objects.
class NoPaths final : public FieldWriter {
public:
    Json PathOf(const GameObject&) const override { return nullptr; }
};

/// Reads each field of a scene file's {"field": value} object into the component; throws
/// FieldError, prefixed with the field's name, for the first that does not fit, and for a name
/// the type does not have.
inline void ReadFields(Component& component, const Json& fields) {
    NoObjects reader;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = component.type().FindField(it.key());
        if (field == nullptr) throw FieldError{"no field " + it.key()};
        try {
            field->read(component, it.value(), reader);
        } catch (const FieldError& e) {
            throw FieldError{it.key() + ": " + e.message};
        }
    }
}

/// Every field of the component as a report writes it.
inline Json WriteFields(const Component& component) {
    NoPaths writer;
    Json out = Json::object();
    for (const FieldInfo& field : component.type().fields) out[field.name] = field.write(component, writer);
    return out;
}

}  // namespace engine::test
