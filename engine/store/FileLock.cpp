// engine/store/FileLock.cpp: the exclusive advisory lock of the progress store.
#include "engine/store/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace engine {

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak and keep its lock.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        // Leaves the source empty, so its destructor does not close the descriptor now owned here.
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
}

FileLockAttempt TryLockFile(const std::filesystem::path& file) {
    FileLockAttempt attempt;
    // O_CLOEXEC keeps the descriptor out of programs this process executes; an inherited copy
    // would hold the lock after this one closes.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        attempt.error =
            fmt::format("cannot open the lock file {}: {}", file.string(), std::strerror(errno));
        return attempt;
    }
    // Owned from here on, so the failure return below closes it.
    FileLock lock(fd);
    int rc = 0;
    // A signal can interrupt flock, which is no refusal, so it is tried again.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            attempt.busy = true;
        } else {
            attempt.error = fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno));
        }
        return attempt;
    }
    attempt.lock = std::move(lock);
    return attempt;
}

}  // namespace engine
