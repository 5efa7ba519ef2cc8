/*
 * Picks the one settings component that governs a world, and registers the fog, sky and ambient
 * fields by name with the type builder.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"

namespace engine {

const RenderSettings* RenderSettings::Find(const World& world) {
    for (const RenderSettings* settings : world.FindObjectsOfType<RenderSettings>()) {
        // With several enabled components, the order FindObjectsOfType yields them in decides,
        // since the loop stops at the first.
        if (settings->enabled()) return settings;
    }
    return nullptr;
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& t) {
    t.Name("RenderSettings")
        .Field("ambientLight", &RenderSettings::ambientLight)
        .Field("skyColor", &RenderSettings::skyColor)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStartDistance", &RenderSettings::fogStartDistance)
        .Field("fogEndDistance", &RenderSettings::fogEndDistance);
}

}  // namespace engine
