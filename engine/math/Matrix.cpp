// engine/math/Matrix.cpp: affine transform matrices.
#include "engine/math/Matrix.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::math {

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat4 translate = glm::translate(Mat4(1.0f), position);
    return glm::scale(translate * glm::mat4_cast(rotation), scale);
}

Vec3 MultiplyPoint(const Mat4& m, Vec3 p) {
    const Vec4 h = m * Vec4(p, 1.0f);
    // Affine matrices leave w at 1; a w of 0 has no finite point, so keep xyz as they are.
    if (h.w == 1.0f || h.w == 0.0f) return Vec3(h);
    return Vec3(h) / h.w;
}

Vec3 MultiplyVector(const Mat4& m, Vec3 v) {
    return glm::mat3(m) * v;
}

}  // namespace engine::math
