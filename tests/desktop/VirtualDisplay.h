// A virtual display of its own for a test: an Xvfb server that picks a free display number
// itself (-displayfd), so that test programs running side by side never race for the same one,
// as `xvfb-run -a` can. The server runs while the object lives.
#pragma once

#include <string>

#include <sys/types.h>

namespace desktop::test {

/// An Xvfb server with one screen.
class VirtualDisplay {
public:
    /// Starts the server with a screen of width × height pixels at 24 bits; waits (up to 20 s)
    /// until it takes connections. `name()` is empty when it did not start (`problem()` says why).
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// The display for DISPLAY (":N"), or "" when the server did not start.
    const std::string& name() const { return name_; }
    /// Why the server did not start.
    const std::string& problem() const { return problem_; }

    /// True when Xvfb is installed.
    static bool Available();

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string problem_;
};

}  // namespace desktop::test
