// engine/store/MemoryStore.cpp: the store that lives in memory only.
#include "engine/store/Store.h"

namespace engine {

int MemoryStore::GetInt(std::string_view key) const {
    return values_.GetInt(key);
}

// The value goes into values_ and nowhere else, so it is gone when the store is destroyed.
void MemoryStore::SetInt(std::string_view key, int value) {
    values_.SetInt(key, value);
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    return values_.GetString(key, fallback);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    values_.SetString(key, value);
}

// Tests for the entry itself, so a key that holds 0 or an empty string still counts as present.
bool MemoryStore::HasKey(std::string_view key) const {
    return values_.Find(key) != nullptr;
}

std::vector<StoreEntry> MemoryStore::Entries() const {
    return values_.Entries();
}

}  // namespace engine
