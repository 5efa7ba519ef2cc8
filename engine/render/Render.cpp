/*
 * Implements the state of materials, cameras, particle systems and the quality level that game
 * code changes, and describes and registers the render types. Nothing here draws: the calls write
 * fields, lists and counters for other code to read. Material keeps its main colour and texture in
 * plain fields and the rest in properties_, while Camera finds or adds entries of its effects list
 * by shader name. The Describe functions tie names to members, and the registrations at the end
 * run at start-up.
 */
#include "engine/render/Render.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/LightSwitch.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenEffectCodec.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {

// "_Color" is caught here and in SetColor before properties_ is reached, so the field and the
// named property cannot drift apart. Code that copies properties(), as ImageEffect::Blit does,
// therefore gets no main colour.
Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color;
    return properties_.GetColor(name);
}

void Material::SetColor(const std::string& name, Color value) {
    if (name == "_Color") {
        color = value;
        return;
    }
    properties_.SetColor(name, value);
}

float Material::GetFloat(const std::string& name) const { return properties_.GetFloat(name); }

void Material::SetFloat(const std::string& name, float value) { properties_.SetFloat(name, value); }

void Material::SetTexture(const std::string& name, std::string texture) {
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    properties_.SetTexture(name, std::move(texture));
}

std::string Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") return mainTexture;
    return properties_.GetTexture(name);
}

// True for both reserved names even when they were never written: a material with an empty
// mainTexture still has "_MainTex".
bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || properties_.HasProperty(name);
}

Camera* Camera::main() {
    World* w = World::Current();
    if (w == nullptr) return nullptr;
    for (GameObject* go : w->FindAllWithTag("MainCamera")) {
        // Tagged objects without a Camera are passed over. The enabled flag is not looked at, so a
        // switched-off camera can be returned here while ScreenCamera picks another.
        if (auto* camera = go->GetComponent<Camera>()) return camera;
    }
    return nullptr;
}

ScreenEffect* Camera::FindEffect(std::string_view shader) {
    auto it = std::find_if(effects.begin(), effects.end(), [&](const ScreenEffect& e) { return e.shader == shader; });
    return it == effects.end() ? nullptr : &*it;
}

const ScreenEffect* Camera::FindEffect(std::string_view shader) const {
    auto it = std::find_if(effects.begin(), effects.end(), [&](const ScreenEffect& e) { return e.shader == shader; });
    return it == effects.end() ? nullptr : &*it;
}

// The reference points into the effects vector, so use it before the list changes again: adding
// another effect may move every entry.
ScreenEffect& Camera::Effect(std::string_view shader) {
    if (ScreenEffect* found = FindEffect(shader)) return *found;
    ScreenEffect& added = effects.emplace_back();
    added.shader = std::string(shader);
    return added;
}

// Goes through Effect, so switching off an effect the camera lacks still adds it to the list,
// switched off.
void Camera::SetEffectEnabled(std::string shader, bool enabled) { Effect(shader).enabled = enabled; }

void Camera::SetEffectFloat(std::string shader, std::string property, float value) {
    Effect(shader).SetFloat(property, value);
}

void Camera::SetEffectColor(std::string shader, std::string property, Vec3 rgb) {
    Effect(shader).SetColor(property, Color{rgb.x, rgb.y, rgb.z, 1.0f});
}

float Camera::GetEffectFloat(const std::string& shader, const std::string& property) const {
    // FindEffect rather than Effect, so that a read does not add an effect to the list.
    const ScreenEffect* effect = FindEffect(shader);
    return effect == nullptr ? 0.0f : effect->GetFloat(property);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    // Counts even while already playing: isPlaying() cannot show a restart, but a changed
    // playCount() does.
    ++plays_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    // Zero and negative counts are dropped, so they cannot lower emittedCount(). A burst counts
    // whether or not the system is playing.
    if (count > 0) emitted_ += count;
}

namespace {
int gQualityLevel = 2;
}

int QualitySettings::GetQualityLevel() { return gQualityLevel; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    // Clamps to 0..kLevels - 1: -1 becomes 0, 7 becomes 2 and 1 stays 1.
    gQualityLevel = level < 0 ? 0 : (level >= kLevels ? kLevels - 1 : level);
}

void Material::Describe(StructBuilder<Material>& s) {
    s.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("pattern", &Material::pattern)
        .Field("patternColor", &Material::patternColor)
        .Field("patternScale", &Material::patternScale);
}

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Name("Renderer").Field("mesh", &Renderer::mesh).Field("materials", &Renderer::materials);
}

void Light::Describe(TypeBuilder<Light>& t) {
    t.Name("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("skyGlow", &Light::skyGlow);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Name("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("effects", &Camera::effects)
        .Op("SetEffectEnabled", &Camera::SetEffectEnabled)
        .Op("SetEffectFloat", &Camera::SetEffectFloat)
        .Op("SetEffectColor", &Camera::SetEffectColor);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Name("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Emit", &ParticleSystem::Emit);
}

void LensFlare::Describe(TypeBuilder<LensFlare>& t) {
    t.Name("LensFlare").Field("brightness", &LensFlare::brightness).Field("color", &LensFlare::color);
}

// Every render type registers here: this file is linked wherever a renderer or a camera is used,
// and it brings the other files of the module with it, so a scene file can name any of them.
template const TypeInfo& TypeOf<Renderer>();
template const TypeInfo& TypeOf<ShapeRenderer>();
template const TypeInfo& TypeOf<Light>();
template const TypeInfo& TypeOf<LightSwitch>();
template const TypeInfo& TypeOf<RenderSettings>();
template const TypeInfo& TypeOf<Camera>();
template const TypeInfo& TypeOf<ParticleSystem>();
template const TypeInfo& TypeOf<LensFlare>();
namespace {
// No code reads these objects; they exist for their constructors, which run during static
// initialisation.
const Registration<Renderer> rendererRegistration;
const Registration<ShapeRenderer> shapeRendererRegistration;
const Registration<Light> lightRegistration;
const Registration<LightSwitch> lightSwitchRegistration;
const Registration<RenderSettings> renderSettingsRegistration;
const Registration<Camera> cameraRegistration;
const Registration<ParticleSystem> particleRegistration;
const Registration<LensFlare> flareRegistration;
}  // namespace

}  // namespace engine
