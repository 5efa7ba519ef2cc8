// engine/store/FileLock.h: an exclusive advisory lock on a file, held for the owner's lifetime,
// so that two running copies of the game never write the same progress store.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// An exclusive flock() on an open file; released when destroyed (or when the process dies).
class FileLock {
public:
    FileLock() = default;
    /// Takes ownership of an open descriptor on which this process holds the flock.
    explicit FileLock(int fd) : fd_(fd) {}
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();
    /// True while the lock is held.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

/// Outcome of TryLockFile.
struct FileLockAttempt {
    /// The held lock, when it was taken.
    FileLock lock;
    /// True when another process (or another open of the same file) holds the lock.
    bool busy = false;
    /// Why the lock file could not be opened or locked, when it was neither taken nor busy.
    std::string error;
};

/// Creates `file` if needed and locks it without waiting.
FileLockAttempt TryLockFile(const std::filesystem::path& file);

}  // namespace engine
