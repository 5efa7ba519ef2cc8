// app/desktop/ViewSettings.h: the player's field of view laid onto the main camera's view. The
// setting (degrees, vertical) is what a camera at the game's usual 60 degrees shows; a camera at
// another angle (a zoomed sight) is widened or narrowed by the same share, so zooming still
// zooms.
#pragma once

#include "app/desktop/SceneView.h"

namespace desktop {

/// The game's usual vertical field of view, degrees (a camera's default).
inline constexpr float kUsualFieldOfView = 60.0f;

/// The camera's view as the player's setting draws it: its field of view times setting / 60
/// (kept below 170 degrees), the projection's scale changed to match (the near and far planes
/// and the aspect stay).
CameraView WithFieldOfView(CameraView view, float settingDegrees);

}  // namespace desktop
