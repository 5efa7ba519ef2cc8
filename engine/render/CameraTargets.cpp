/*
 * Picks, from the enabled cameras of a world, one for the window and one for each render texture,
 * worked out afresh on every call. An empty targetTexture means the window, so no camera serves
 * both.
 */
#include "engine/render/CameraTargets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Render.h"

namespace engine {

const Camera* ScreenCamera(const World& world) {
    for (GameObject* object : world.FindAllWithTag("MainCamera")) {
        const auto* camera = object->GetComponent<Camera>();
        if (camera != nullptr && camera->enabled() && camera->targetTexture.empty()) return camera;
    }
    const Camera* best = nullptr;
    for (const Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (!camera->enabled() || !camera->targetTexture.empty()) continue;
        // Strictly greater, so the first of equals stays: depths 1, 3, 3 give the second camera.
        if (best == nullptr || camera->depth > best->depth) best = camera;
    }
    return best;
}

std::vector<TextureCamera> TextureCameras(const World& world) {
    std::vector<TextureCamera> out;
    for (const Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (!camera->enabled() || camera->targetTexture.empty()) continue;
        const auto same = std::find_if(out.begin(), out.end(),
                                       [&](const TextureCamera& t) { return t.texture == camera->targetTexture; });
        if (same == out.end()) {
            out.push_back({camera->targetTexture, camera});
        } else if (camera->depth > same->camera->depth) {
            // Only the camera is replaced; the texture keeps the place its first camera gave it.
            same->camera = camera;
        }
    }
    return out;
}

}  // namespace engine
