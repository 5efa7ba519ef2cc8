// engine/store/WriteTrace.cpp: the side file of saved writes.
#include "engine/store/WriteTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <fmt/format.h>

namespace engine {

WriteTrace::WriteTrace() {
    const char* file = std::getenv("GAME_STORE_WRITE_TRACE");
    if (file != nullptr && *file != '\0') {
        fd_ = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    }
}

WriteTrace::~WriteTrace() {
    if (fd_ >= 0) ::close(fd_);
}

void WriteTrace::Saved(std::string_view key, const StoreValue& value) const {
    if (fd_ < 0) return;
    std::string line;
    if (const int* number = std::get_if<int>(&value)) {
        line = fmt::format("I {} {}\n", key, *number);
    } else {
        line = fmt::format("S {} ", key);
        for (const char byte : std::get<std::string>(value)) {
            line += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        }
        line += '\n';
    }
    // O_APPEND and a single call: the line lands whole, after every earlier one.
    [[maybe_unused]] const ssize_t written = ::write(fd_, line.data(), line.size());
}

}  // namespace engine
