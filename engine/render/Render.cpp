#include "engine/render/Render.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace engine {

Color Material::GetColor(const std::string& name) const {
    if (name == "_Color") return color;
    auto it = colors_.find(name);
    return it == colors_.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : it->second;
}

void Material::SetColor(const std::string& name, Color value) {
    if (name == "_Color") {
        color = value;
        return;
    }
    colors_[name] = value;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

void Material::SetTexture(const std::string& name, std::string texture) {
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    textures_[name] = std::move(texture);
}

std::string Material::GetTexture(const std::string& name) const {
    if (name == "_MainTex") return mainTexture;
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return name == "_Color" || name == "_MainTex" || colors_.contains(name) || floats_.contains(name) ||
           textures_.contains(name);
}

Camera* Camera::main() {
    World* w = World::Current();
    if (w == nullptr) return nullptr;
    for (GameObject* go : w->FindAllWithTag("MainCamera")) {
        if (auto* camera = go->GetComponent<Camera>()) return camera;
    }
    return nullptr;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    ++plays_;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    if (count > 0) emitted_ += count;
}

namespace {
int gQualityLevel = 2;
}

int QualitySettings::GetQualityLevel() { return gQualityLevel; }

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
    gQualityLevel = level < 0 ? 0 : (level >= kLevels ? kLevels - 1 : level);
}

void Material::Describe(StructBuilder<Material>& s) {
    s.Field("shader", &Material::shader).Field("color", &Material::color).Field("mainTexture", &Material::mainTexture);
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
        .Field("spotAngle", &Light::spotAngle);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Name("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture);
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

template const TypeInfo& TypeOf<Renderer>();
template const TypeInfo& TypeOf<Light>();
template const TypeInfo& TypeOf<Camera>();
template const TypeInfo& TypeOf<ParticleSystem>();
template const TypeInfo& TypeOf<LensFlare>();
namespace {
const Registration<Renderer> rendererRegistration;
const Registration<Light> lightRegistration;
const Registration<Camera> cameraRegistration;
const Registration<ParticleSystem> particleRegistration;
const Registration<LensFlare> flareRegistration;
}  // namespace

}  // namespace engine
