// A 60 Hz world with a host bridge, and receivers of host messages that note what reached them.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"

namespace engine::test {

/// What happened, in order ("AndroidObj.AdSuccessCallBack(1) frame 3", "Update frame 3", ...).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
inline std::uint64_t Frame() { return World::Current()->time().frameCount; }

/// The receivers the host talks to, as the game's objects declare them.
class HostReceiver : public Behaviour {
public:
    void AdSuccessCallBack(std::string type) {
        Note(fmt::format("{}.AdSuccessCallBack({}) frame {}", gameObject().name(), type, Frame()));
    }
    // Takes no parameter although the host always sends a string.
    void UnlockBack() { Note(fmt::format("{}.UnlockBack frame {}", gameObject().name(), Frame())); }
    void Crash(std::string type) { throw std::runtime_error("此委托没有数据" + type); }
    void BadNumber(std::string text) { throw ValueError{"not a number: " + text}; }
    static void Describe(TypeBuilder<HostReceiver>& t) {
        t.Name("HostReceiver")
            .Op("AdSuccessCallBack", &HostReceiver::AdSuccessCallBack)
            .Op("UnlockBack", &HostReceiver::UnlockBack)
            .Op("Crash", &HostReceiver::Crash)
            .Op("BadNumber", &HostReceiver::BadNumber);
    }
};

/// Notes each frame update, to show where host messages land in the frame.
class FrameNoter : public Behaviour {
public:
    void Update() override { Note(fmt::format("Update frame {}", Frame())); }
};

class HostTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    HostTest() {
        Journal().clear();
        Log::Clear();
    }
    /// Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// The log lines of one level, in order.
    static std::vector<std::string> LogLines(LogLevel level) {
        std::vector<std::string> out;
        for (const LogLine& line : Log::Lines()) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }

    World world;
    HostBridge& bridge = world.AddSubsystem<HostBridge>();
};

}  // namespace engine::test
