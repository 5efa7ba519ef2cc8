// engine/render/RenderSettings.h: the look of a scene as a whole: the ambient light every surface
// gets, the sky's colour behind everything, and distance fog. A scene carries one RenderSettings
// component (on any object); the first active, enabled one is the scene's, and a scene without
// one gets the defaults below.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class TypeBuilder;
class World;

/// A scene's ambient light, sky and fog.
class RenderSettings : public Component {
public:
    /// Light that reaches every surface from all sides (colour × strength, each 0..1 or more).
    Color ambientLight{0.25f, 0.25f, 0.28f, 1.0f};
    /// What the camera sees where nothing is drawn (alpha unused).
    Color skyColor{0.07f, 0.07f, 0.09f, 1.0f};
    /// Distance fog on or off: surfaces keep their colour up to the start distance, then fade
    /// linearly to the fog colour, all fog from the end distance on.
    bool fog = false;
    /// The colour surfaces fade to with distance (alpha unused).
    Color fogColor{0.07f, 0.07f, 0.09f, 1.0f};
    /// Metres from the camera: no fog nearer than this.
    float fogStartDistance = 10.0f;
    /// Metres from the camera: all fog from here on (at or below the start: all fog from the
    /// start).
    float fogEndDistance = 60.0f;

    /// The scene's settings: the first enabled RenderSettings on an active object, or null.
    static const RenderSettings* Find(const World& world);

    static void Describe(TypeBuilder<RenderSettings>& t);
};

}  // namespace engine
