#include "engine/render/Render.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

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
        .Field("startDelay", &ParticleSystem::startDelay);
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
