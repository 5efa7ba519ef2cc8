// engine/core/Statics.h: process-wide statics of component classes survive scene loads and are
// never reset by the game. Tests reset them between cases through this list.
#pragma once

#include <functional>

namespace engine {

/// The reset functions of process-wide statics.
class Statics {
public:
    /// Registers a function that puts some statics back to their initial values.
    static void OnReset(std::function<void()> reset);
    /// Runs every registered reset (tests only).
    static void ResetAll();
};

}  // namespace engine
