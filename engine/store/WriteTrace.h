// engine/store/WriteTrace.h: an optional side file that lists every write the progress store has
// saved, one line each, appended as soon as the write is on disk. Crash tests kill the game at
// random moments and compare the store with this list; players never set it.
#pragma once

#include <string_view>

#include "engine/store/StoreValues.h"

namespace engine {

/// Appends "I <key> <int>" or "S <key> <text as hex>" lines to the file named by the
/// environment variable GAME_STORE_WRITE_TRACE; does nothing when it is unset or cannot be opened.
class WriteTrace {
public:
    /// Opens the file named by GAME_STORE_WRITE_TRACE, if any.
    WriteTrace();
    WriteTrace(const WriteTrace&) = delete;
    WriteTrace& operator=(const WriteTrace&) = delete;
    ~WriteTrace();
    /// Notes that `key` = `value` is saved: one line in one write call, so a kill never leaves
    /// half of it.
    void Saved(std::string_view key, const StoreValue& value) const;

private:
    int fd_ = -1;
};

}  // namespace engine
