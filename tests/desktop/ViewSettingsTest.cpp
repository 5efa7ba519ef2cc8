// The player's field of view on the main camera's view: at the usual 60 degrees nothing changes,
// otherwise the camera's angle scales by the same share and the projection follows.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/ViewSettings.h"

namespace desktop {
namespace {

CameraView Camera(float degrees, float aspect = 16.0f / 9.0f) {
    CameraView view;
    view.fovY = glm::radians(degrees);
    view.projection = glm::perspective(view.fovY, aspect, 0.3f, 1000.0f);
    return view;
}

TEST(ViewSettingsTest, TheSettingScalesTheCamerasFieldOfViewAndItsProjection) {
    struct Case {
        float camera;   // degrees
        float setting;  // degrees
        float drawn;    // degrees
    };
    for (const Case c : {Case{60, 60, 60}, Case{60, 90, 90}, Case{60, 45, 45}, Case{30, 90, 45}, Case{150, 90, 170}}) {
        SCOPED_TRACE(std::to_string(c.camera) + " at " + std::to_string(c.setting));
        const CameraView drawn = WithFieldOfView(Camera(c.camera), c.setting);
        const CameraView expected = Camera(c.drawn);
        EXPECT_NEAR(drawn.fovY, expected.fovY, 1e-5f);
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) EXPECT_NEAR(drawn.projection[col][row], expected.projection[col][row], 1e-4f);
        }
    }
    const CameraView odd = WithFieldOfView(Camera(60), std::nanf(""));
    EXPECT_FLOAT_EQ(odd.fovY, glm::radians(60.0f)) << "a setting that is not a number changes nothing";
}

}  // namespace
}  // namespace desktop
