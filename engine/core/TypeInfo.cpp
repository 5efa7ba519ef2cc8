#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::uint32_t gTypeIds = 0;
}  // namespace

std::uint32_t TypeInfo::NextId() { return gTypeIds++; }

const Operation* TypeInfo::FindOperation(std::string_view operation) const {
    auto it = operationIndex_.find(operation);
    return it == operationIndex_.end() ? nullptr : &operations_[it->second];
}

void TypeInfo::AddOperation(Operation operation) {
    auto it = operationIndex_.find(operation.name);
    if (it != operationIndex_.end()) {
        operations_[it->second] = std::move(operation);
        return;
    }
    operationIndex_.emplace(operation.name, operations_.size());
    operations_.push_back(std::move(operation));
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& type) { Types()[type.name] = &type; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Types()) all.push_back(type);
    return all;
}

std::vector<std::string> TypeRegistry::Unbuilt() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) {
        for (const std::string& op : type->unbuilt) names.push_back(name + "." + op);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
