#include "app/desktop/ViewSettings.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace desktop {

CameraView WithFieldOfView(CameraView view, float settingDegrees) {
    if (!(settingDegrees > 0.0f) || view.fovY <= 0.0f) return view;
    const float wanted = std::min(view.fovY * settingDegrees / kUsualFieldOfView, glm::radians(170.0f));
    // A perspective projection scales x and y by 1 / tan(fov / 2): only those two entries change.
    const float factor = std::tan(0.5f * view.fovY) / std::tan(0.5f * wanted);
    view.projection[0][0] *= factor;
    view.projection[1][1] *= factor;
    view.fovY = wanted;
    return view;
}

}  // namespace desktop
