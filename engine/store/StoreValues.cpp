// engine/store/StoreValues.cpp: the in-memory table of stored values.
#include "engine/store/StoreValues.h"

#include <algorithm>

namespace engine {

void StoreValues::SetInt(std::string_view key, int value) {
    // The lookup uses the view as it is; a std::string is built only when the key is new.
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void StoreValues::SetString(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&it->second)) {
        text->assign(value);  // keeps the buffer of a string rewritten every frame
    } else {
        // The key holds an int here, so the variant must switch type; GetInt then returns 0 for
        // it.
        it->second.emplace<std::string>(value);
    }
}

std::vector<StoreEntry> StoreValues::Entries() const {
    std::vector<StoreEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back(StoreEntry{key, value});
    // The hash map has no order of its own. Keys are unique, so ties cannot arise, and "Z" sorts
    // before "a".
    std::sort(entries.begin(), entries.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return entries;
}

}  // namespace engine
