// Transform matrices: scale, then rotate, then translate.
#include "engine/math/Matrix.h"

#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Constants.h"
#include "engine/math/Rotation.h"

namespace engine::math {
namespace {

using test::VecNear;

TEST(TRS, ScalesThenRotatesThenTranslates) {
    const Mat4 m = TRS(Vec3(10.0f, 0.0f, 0.0f), Euler(0, 90, 0), Vec3(2.0f, 1.0f, 3.0f));
    // (0, 0, 1) scales to (0, 0, 3), yaws to (3, 0, 0), moves to (13, 0, 0).
    EXPECT_PRED_FORMAT3(VecNear, MultiplyPoint(m, kForward), Vec3(13.0f, 0.0f, 0.0f), 1e-5f);
    EXPECT_PRED_FORMAT3(VecNear, MultiplyPoint(m, kRight), Vec3(10.0f, 0.0f, -2.0f), 1e-5f);
    // Directions ignore the translation but keep scale and rotation.
    EXPECT_PRED_FORMAT3(VecNear, MultiplyVector(m, kForward), Vec3(3.0f, 0.0f, 0.0f), 1e-5f);
}

TEST(MultiplyPoint, DividesByWForProjectiveMatrices) {
    Mat4 m(1.0f);
    m[3][3] = 2.0f;  // w becomes 2 for every point
    EXPECT_PRED_FORMAT3(VecNear, MultiplyPoint(m, Vec3(2.0f, 4.0f, 6.0f)), Vec3(1.0f, 2.0f, 3.0f),
                        1e-6f);
}

}  // namespace
}  // namespace engine::math
