// engine/render/Render.h: what the game logic touches of rendering: renderers with materials,
// lights, cameras with their screen effects, particle systems and lens flares. Drawn by the
// desktop front end.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTypes.h"
#include "engine/math/Types.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

/// A surface pattern the front end works out from the world position of each point drawn (no
/// texture): the main colour with the pattern colour in its lines, tiles or veins, so that
/// floors and walls show movement across them.
enum class MaterialPattern {
    None,     ///< the main colour only
    Checker,  ///< squares of patternScale metres, main and pattern colour in turn
    Tiles,    ///< square tiles of patternScale metres in the main colour, joints in the pattern colour
    Planks,   ///< boards patternScale metres wide and four times as long, staggered, dark joints
    Stripes,  ///< upright stripes patternScale metres wide (wallpaper), every other one in the pattern colour
    Marble,   ///< the main colour veined with the pattern colour, veins about patternScale metres apart
    Carpet,   ///< carpet squares of patternScale metres, each a little lighter or darker, flecked
};
template <>
struct EnumNames<MaterialPattern> {
    static constexpr std::array<std::string_view, 7> names = {"None",   "Checker", "Tiles", "Planks",
                                                              "Stripes", "Marble",  "Carpet"};
};

/// A material: its shader's name, main colour, main texture, surface pattern and named
/// properties. Each renderer holds its own copies (writing one renderer's material never
/// changes another's).
struct Material {
    std::string shader = "Standard";
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string mainTexture;  ///< texture name, "" for none; a render texture shows its camera's picture
    MaterialPattern pattern = MaterialPattern::None;
    Color patternColor{0.0f, 0.0f, 0.0f, 1.0f};  ///< the pattern's second colour (alpha unused)
    /// Metres: the size of one tile, board or stripe (> 0; the window draws at least 1 cm).
    float patternScale = 1.0f;

    /// A colour property ("_Color" is the main colour).
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, Color value);
    /// A float property; 0 when never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    /// A texture property by texture name ("_MainTex" is the main texture).
    void SetTexture(const std::string& name, std::string texture);
    std::string GetTexture(const std::string& name) const;
    /// True when the property was ever set (or is the main colour or texture).
    bool HasProperty(const std::string& name) const;
    /// Every property but the main colour and texture.
    const ShaderProperties& properties() const { return properties_; }

    static void Describe(StructBuilder<Material>& s);

private:
    ShaderProperties properties_;  // every property but the main colour and texture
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
    /// The share (0..1) of this light, colour × intensity, that the sky and the distance fog take
    /// on while the light is on, as the clouds light up in a lightning flash; 0 leaves them as
    /// the scene sets them.
    float skyGlow = 0.0f;
    static void Describe(TypeBuilder<Light>& t);
};

/// A camera; the main camera is the one on the object tagged "MainCamera".
class Camera : public Component {
public:
    /// The camera of the first active object tagged "MainCamera" in the current world, or null.
    static Camera* main();
    float fieldOfView = 60.0f;    ///< vertical, degrees
    float nearClipPlane = 0.3f;   ///< metres
    float farClipPlane = 1000.0f; ///< metres
    int depth = 0;                ///< drawing order among cameras
    /// Render texture name: the camera draws into it instead of the window (engine/render/
    /// CameraTargets.h); "" draws to the screen.
    std::string targetTexture;
    /// Screen effects run over the drawn scene in this order (ScreenEffect.h); scene files list
    /// them under "effects".
    std::vector<ScreenEffect> effects;

    /// The first effect with this shader name, or null.
    ScreenEffect* FindEffect(std::string_view shader);
    const ScreenEffect* FindEffect(std::string_view shader) const;
    /// The first effect with this shader name; a new one (enabled, no properties) is added at the
    /// end of the list when the camera has none.
    ScreenEffect& Effect(std::string_view shader);
    /// Switches the first effect of this shader on or off (adding it when missing).
    void SetEffectEnabled(std::string shader, bool enabled);
    /// Writes a float property of the first effect of this shader (adding the effect when missing).
    void SetEffectFloat(std::string shader, std::string property, float value);
    /// Writes a colour property's red, green and blue (0..1; alpha 1) the same way.
    void SetEffectColor(std::string shader, std::string property, Vec3 rgb);
    /// A float property of the first effect of this shader; 0 when there is none or it is unset.
    float GetEffectFloat(const std::string& shader, const std::string& property) const;

    static void Describe(TypeBuilder<Camera>& t);
};

/// Particles as counters: play, stop and emit, an emission rate and a start delay. Switching
/// the object off and on restarts a system that plays on awake.
class ParticleSystem : public Component {
public:
    bool playOnAwake = true;     ///< starts when enabled
    bool loop = true;
    float duration = 5.0f;       ///< seconds
    float emissionRate = 10.0f;  ///< particles per second
    float startDelay = 0.0f;     ///< seconds

    void OnEnable() override;
    /// Starts emitting (from the beginning).
    void Play();
    /// Stops emitting.
    void Stop();
    /// Emits a burst of particles at once.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    /// Times Play ran (a restart counts).
    int playCount() const { return plays_; }
    /// Particles emitted by Emit bursts.
    int emittedCount() const { return emitted_; }

    static void Describe(TypeBuilder<ParticleSystem>& t);

private:
    bool playing_ = false;
    int plays_ = 0;
    int emitted_ = 0;
};

/// Graphics quality presets 0 (fastest) .. 2 (best).
class QualitySettings {
public:
    static int GetQualityLevel();
    /// Sets the preset; out-of-range levels are clamped to 0..2.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static constexpr int kLevels = 3;
};

/// A lens flare with brightness and colour.
class LensFlare : public Component {
public:
    float brightness = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    static void Describe(TypeBuilder<LensFlare>& t);
};

}  // namespace engine
