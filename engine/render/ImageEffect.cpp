#include "engine/render/ImageEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"

namespace engine {

void ImageEffect::Blit(Camera& camera, const Material& material) {
    if (drawnOn_.get() != &camera) {
        drawnOn_ = Ref<Camera>(&camera);
        drawn_.clear();
    }
    ScreenEffect& effect = camera.Effect(material.shader);
    static_cast<ShaderProperties&>(effect) = material.properties();
    effect.enabled = true;
    if (std::find(drawn_.begin(), drawn_.end(), material.shader) == drawn_.end()) drawn_.push_back(material.shader);
}

void ImageEffect::OnDisable() {
    if (Camera* camera = drawnOn_.get()) {
        for (const std::string& shader : drawn_) {
            if (ScreenEffect* effect = camera->FindEffect(shader)) effect->enabled = false;
        }
    }
    drawn_.clear();
}

void ImageEffect::Describe(TypeBuilder<ImageEffect>& t) { t.Name("ImageEffect").Abstract(); }

void ImageEffects::Render(World& world) {
    const TypeInfo& base = TypeOf<ImageEffect>();
    // Walking every object for the cameras each frame costs as much as some of the game's own
    // updates; the set changes only with the layout.
    if (camerasOf_ != &world || camerasVersion_ != world.layoutVersion() || cameras_.empty()) {
        cameras_.clear();
        for (Camera* camera : world.FindObjectsOfType<Camera>()) cameras_.emplace_back(camera);
        camerasOf_ = &world;
        camerasVersion_ = world.layoutVersion();
    }
    for (const Ref<Camera>& ref : cameras_) {
        Camera* camera = ref.get();
        if (camera == nullptr || !camera->enabled()) continue;
        // Taken first: a hook may add components to the camera's object.
        std::vector<Ref<ImageEffect>> hooks;
        for (const auto& component : camera->gameObject().components()) {
            // The registry's base types say this component is an ImageEffect.
            if (component->type().IsA(base)) hooks.emplace_back(static_cast<ImageEffect*>(component.get()));
        }
        for (const Ref<ImageEffect>& hook : hooks) {
            if (ImageEffect* effect = hook.get(); effect != nullptr && effect->isActiveAndEnabled()) {
                effect->OnRenderImage(*camera);
            }
        }
    }
}

template const TypeInfo& TypeOf<ImageEffect>();
namespace {
const Registration<ImageEffect> imageEffectRegistration;
}  // namespace

}  // namespace engine
