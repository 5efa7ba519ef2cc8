/*
 * Runs an Xvfb child process for the life of a VirtualDisplay. The constructor hands the server
 * the write end of a pipe, reads the display number back from the other end and turns a line such
 * as "99" into the name ":99". A failure on the way leaves name_ empty and a reason in problem_.
 * pid_ links the two halves: the destructor ends and reaps that child, and -1 means there is none.
 */
#include "tests/desktop/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktop::test {
namespace {

constexpr int kStartMilliseconds = 20000;

}  // namespace

bool VirtualDisplay::Available() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) {
        problem_ = "no pipe for Xvfb's display number";
        return;
    }
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> words = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of words, so words must stay unchanged until
    // posix_spawnp has returned.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The server keeps the pipe's write end (it writes the number there) and says nothing.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(fds[0]);
        problem_ = "Xvfb cannot be started";
        return;
    }

    // The number comes as a line once the server takes connections; an end of the pipe before
    // it means the server stopped.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    // The parent has closed its own write end by now; otherwise a server that died would never
    // show as an end of the pipe.
    while (number.empty() || number.back() != '\n') {
        const int ready = ::poll(&wait, 1, kStartMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        char c = 0;
        if (ready <= 0 || ::read(fds[0], &c, 1) != 1) break;
        number += c;
    }
    ::close(fds[0]);
    // The shortest good answer is one digit and the newline. pid_ stays set on this failure, so
    // the destructor still ends the child.
    if (number.size() < 2 || number.back() != '\n') {
        problem_ = "Xvfb did not start (no display number within 20 s)";
        return;
    }
    number.pop_back();
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

}  // namespace desktop::test
