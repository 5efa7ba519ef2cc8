// engine/render/Render.h: what the game logic touches of rendering: renderers with materials,
// lights, cameras, particle systems and lens flares. Drawn by the desktop front end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

/// A material: its shader's name, main colour, main texture and named properties.
struct Material {
    std::string shader = "Standard";
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string mainTexture;  ///< texture name, "" for none
    static void Describe(StructBuilder<Material>& s);
};

/// Draws its object's mesh with materials; can be hidden without deactivating the object.
class Renderer : public Component {
public:
    std::string mesh = "Cube";           ///< built-in shape or mesh name
    std::vector<Material> materials{Material{}};
    static void Describe(TypeBuilder<Renderer>& t);
};

/// What kind of light.
enum class LightType { Spot, Directional, Point };
template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::string_view, 3> names = {"Spot", "Directional", "Point"};
};

/// A light.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float intensity = 1.0f;
    float range = 10.0f;     ///< metres (spot and point)
    float spotAngle = 30.0f; ///< degrees (spot)
    static void Describe(TypeBuilder<Light>& t);
};

/// A camera; the main camera is the one on the object tagged "MainCamera".
class Camera : public Component {
public:
    float fieldOfView = 60.0f;    ///< vertical, degrees
    float nearClipPlane = 0.3f;   ///< metres
    float farClipPlane = 1000.0f; ///< metres
    int depth = 0;                ///< drawing order among cameras
    std::string targetTexture;    ///< render texture name, "" draws to the screen
    static void Describe(TypeBuilder<Camera>& t);
};

/// Particles: play, stop and emit counters, an emission rate and a start delay.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;     ///< starts when enabled
    bool loop = true;
    float duration = 5.0f;       ///< seconds
    float emissionRate = 10.0f;  ///< particles per second
    float startDelay = 0.0f;     ///< seconds
    static void Describe(TypeBuilder<ParticleSystem>& t);
};

/// A lens flare with brightness and colour.
class LensFlare : public Component {
public:
    float brightness = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    static void Describe(TypeBuilder<LensFlare>& t);
};

}  // namespace engine
