// engine/store/StoreValues.h: the in-memory table of stored values, shared by every store kind.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

/// One stored value: a 32-bit int or a UTF-8 string.
using StoreValue = std::variant<int, std::string>;

/// A key with its value, as listed by Store::Entries.
struct StoreEntry {
    std::string key;
    StoreValue value;
    friend bool operator==(const StoreEntry&, const StoreEntry&) = default;
};

/// Keys mapped to values; lookups by string_view allocate nothing.
class StoreValues {
public:
    /// The value under `key`, or null when absent. Valid until the next Set.
    const StoreValue* Find(std::string_view key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    /// The int under `key`; 0 when absent or a string.
    int GetInt(std::string_view key) const {
        const StoreValue* value = Find(key);
        const int* number = value ? std::get_if<int>(value) : nullptr;
        return number ? *number : 0;
    }
    /// The string under `key`; `fallback` when absent or an int.
    std::string GetString(std::string_view key, std::string_view fallback) const {
        const StoreValue* value = Find(key);
        const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
        return text ? *text : std::string(fallback);
    }
    /// Stores an int under `key`, replacing any value of either type.
    void SetInt(std::string_view key, int value);
    /// Stores a string under `key`, replacing any value of either type.
    void SetString(std::string_view key, std::string_view value);
    /// Every key with its value, sorted by key (byte order).
    std::vector<StoreEntry> Entries() const;
    /// Number of keys.
    std::size_t Size() const { return values_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    std::unordered_map<std::string, StoreValue, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
