/*
 * Resolves which material each shape of a group is drawn in, and registers the shape fields for
 * scene files. Awake only warns about bad indexes and leaves them as they are; MaterialOf applies
 * the fallback on each call.
 */
#include "engine/render/ShapeRenderer.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void ShapeRenderer::Awake() {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const int index = shapes[i].material;
        // With two materials, 0 and 1 pass, while -1 and 2 are logged.
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) {
            Log::Warningf("shape {} of the shape renderer on \"{}\" names material {}, but it has {}: "
                          "drawn in the first",
                          i, gameObject().name(), index, materials.size());
        }
    }
}

const Material* ShapeRenderer::MaterialOf(const RenderShape& shape) const {
    // Must come before the fallback below, because front() on an empty list is undefined.
    if (materials.empty()) return nullptr;
    if (shape.material < 0 || static_cast<std::size_t>(shape.material) >= materials.size()) return &materials.front();
    return &materials[static_cast<std::size_t>(shape.material)];
}

void RenderShape::Describe(StructBuilder<RenderShape>& s) {
    s.Field("shape", &RenderShape::shape)
        .Field("position", &RenderShape::position)
        .Field("rotation", &RenderShape::rotation)
        .Field("size", &RenderShape::size)
        .Field("material", &RenderShape::material);
}

void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& t) {
    t.Name("ShapeRenderer").Base<Renderer>();
    t.Field("shapes", &ShapeRenderer::shapes);
}

}  // namespace engine
