// engine/store/Prefs.h: game code's way to the progress store. The app chooses the store (a file
// on disk when playing, memory in tests); until it does, a fresh in-memory store is used.
#pragma once

#include <string>
#include <string_view>

#include "engine/store/Store.h"

namespace engine {

/// The current progress store: read int (0 when absent), write int, read string (with a
/// fallback), write string. Every access is immediate.
class Prefs {
public:
    /// The store in use.
    static Store& store() {
        Store* s = Slot();
        return s != nullptr ? *s : Fallback();
    }
    /// Makes game code use this store (not owned); null goes back to the in-memory fallback.
    static void Use(Store* store) { Slot() = store; }
    /// Empties the in-memory fallback (tests).
    static void ResetFallback() { Fallback() = MemoryStore(); }

    static int GetInt(std::string_view key) { return store().GetInt(key); }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static std::string GetString(std::string_view key, std::string_view fallback = "") {
        return store().GetString(key, fallback);
    }
    static void SetString(std::string_view key, std::string_view value) {
        store().SetString(key, value);
    }

private:
    static Store*& Slot() {
        static Store* current = nullptr;
        return current;
    }
    static MemoryStore& Fallback() {
        static MemoryStore fallback;
        return fallback;
    }
};

}  // namespace engine
