// tests/engine/math/MathAssertions.h: gtest checks for vectors and rotations with a tolerance.
#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/Types.h"

namespace engine::math::test {

inline std::string Show(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

inline std::string Show(Quat q) {
    return fmt::format("(w {}, x {}, y {}, z {})", q.w, q.x, q.y, q.z);
}

/// Use as EXPECT_PRED_FORMAT3(VecNear, actual, expected, tolerance).
inline testing::AssertionResult VecNear(const char* actualText, const char* expectedText,
                                        const char*, Vec3 actual, Vec3 expected, float tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
            return testing::AssertionFailure()
                   << actualText << " = " << Show(actual) << " but " << expectedText << " = "
                   << Show(expected) << " (tolerance " << tolerance << ")";
        }
    }
    return testing::AssertionSuccess();
}

/// Same rotation, component by component after matching signs (q and -q are one rotation).
/// Use as EXPECT_PRED_FORMAT3(SameRotation, actual, expected, tolerance).
inline testing::AssertionResult SameRotation(const char* actualText, const char* expectedText,
                                             const char*, Quat actual, Quat expected,
                                             float tolerance) {
    const float dot = actual.w * expected.w + actual.x * expected.x + actual.y * expected.y +
                      actual.z * expected.z;
    const Quat aligned = dot < 0.0f ? -actual : actual;
    for (int i = 0; i < 4; ++i) {
        if (!(std::fabs(aligned[i] - expected[i]) <= tolerance)) {
            return testing::AssertionFailure()
                   << actualText << " = " << Show(actual) << " but " << expectedText << " = "
                   << Show(expected) << " (tolerance " << tolerance << ")";
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace engine::math::test
