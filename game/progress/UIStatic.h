// game/progress/UIStatic.h: the selection holder. One selection per app run, kept in process-wide
// statics that survive scene loads and are never persisted.
#pragma once

#include <array>
#include <string>

namespace progress {

/// The chosen map and level, and the words and scene names built from them.
class UIStatic {
public:
    /// Word used to build level keys and level-screen scene names.
    static std::string level;
    /// Word used to build map and level keys.
    static std::string map;
    /// Selected map index, 0..4.
    static int intoMap;
    /// Selected level number: 1..10 from the level screens, 0 until one is chosen.
    static int intoLevel;
    /// Play scene of each map index.
    static std::array<std::string, 5> sceneName;

    /// Puts every field back to its initial value (tests; the game never resets them).
    static void Reset();
};

}  // namespace progress
