// The device services: the settings screen and quitting are recorded and passed to what the
// front end installs; a device without them (a headless run, a phone) says so and goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace engine {
namespace {

// Exercises the static Platform services with nothing installed, with a callback installed and
// after it is removed. Platform's state and the log outlive a single test, so each test starts
// from a reset and an empty log. The reset on the way out matters too: the tests install lambdas
// that capture their locals by reference, and those locals are gone once the test body returns.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        Platform::Reset();
        Log::Clear();
    }
    ~PlatformTest() override { Platform::Reset(); }

    static std::vector<std::string> Lines(LogLevel level) {
        std::vector<std::string> out;
        for (const LogLine& line : Log::Lines()) {
            if (line.level == level) out.push_back(line.text);
        }
        return out;
    }
};

TEST_F(PlatformTest, TheSettingsScreenIsRecordedAndOpenedByTheInstalledOpener) {
    Platform::OpenSettings();
    EXPECT_EQ(Platform::settingsRequests(), 1);
    EXPECT_EQ(Lines(LogLevel::Info), std::vector<std::string>{"settings asked for; this device has no settings screen"});
    EXPECT_EQ(Log::ProblemCount(), 0u) << "a device without a settings screen is no fault";

    int opened = 0;
    Platform::SetSettingsOpener([&] { ++opened; });
    Platform::OpenSettings();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Platform::settingsRequests(), 2);
    // The one line is still that of the first call, made before an opener was installed.
    EXPECT_EQ(Log::Lines().size(), 1u) << "the device that opens it writes nothing";

    Platform::Reset();
    EXPECT_EQ(Platform::settingsRequests(), 0);
    Platform::OpenSettings();
    EXPECT_EQ(opened, 1) << "the reset removed the opener";
}

TEST_F(PlatformTest, OnlyADeviceWithAQuitHandlerCanQuit) {
    EXPECT_FALSE(Platform::canQuit());
    Platform::Quit();
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{"the game cannot quit by itself on this device"});

    int quits = 0;
    Platform::SetQuitHandler([&] { ++quits; });
    EXPECT_TRUE(Platform::canQuit());
    Platform::Quit();
    EXPECT_EQ(quits, 1);
    // A null handler counts as none, so canQuit() turns false again.
    Platform::SetQuitHandler(nullptr);
    EXPECT_FALSE(Platform::canQuit());
}

}  // namespace
}  // namespace engine
