/*
 * Builds the triangle streams of UI elements and runs the components that rewrite them, finding
 * those through type records that the registration objects at the end set up during static
 * initialisation.
 */
#include "engine/ui/VertexStream.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

void AppendQuad(VertexStream& stream, Vec2 topLeft, Vec2 bottomRight, Color color, Vec2 uvMin, Vec2 uvMax) {
    const float left = topLeft.x, right = bottomRight.x, top = topLeft.y, bottom = bottomRight.y;
    auto vertex = [color](float x, float y, float u, float v) {
        UiVertex out;
        out.position = {x, y, 0.0f};
        out.color = color;
        out.uv0 = {u, v};
        return out;
    };
    const UiVertex a = vertex(left, top, uvMin.x, uvMin.y);
    const UiVertex b = vertex(right, top, uvMax.x, uvMin.y);
    const UiVertex c = vertex(right, bottom, uvMax.x, uvMax.y);
    const UiVertex d = vertex(left, bottom, uvMin.x, uvMax.y);
    // Corners a and c are stored twice, as separate copies, so a modifier that moves one must move
    // both or the rectangle splits along its diagonal.
    stream.insert(stream.end(), {a, b, c, c, d, a});
}

void MeshModifier::Describe(TypeBuilder<MeshModifier>& t) { t.Name("MeshModifier").Abstract(); }

// Only the shader name is described as a field; properties is not, so it has to be filled from
// code.
void UiMaterial::Describe(TypeBuilder<UiMaterial>& t) { t.Name("UiMaterial").Field("shader", &UiMaterial::shader); }

void ModifyMeshOf(const GameObject& object, VertexStream& stream) {
    const TypeInfo& base = TypeOf<MeshModifier>();
    for (const auto& component : object.components()) {
        // The IsA test must come before the cast below, which checks nothing at run time. Each
        // modifier receives the stream as the previous one left it.
        if (!component->enabled() || !component->type().IsA(base)) continue;
        // The registry's base types say this component is a MeshModifier.
        static_cast<MeshModifier&>(*component).ModifyMesh(stream);
    }
}

template const TypeInfo& TypeOf<MeshModifier>();
template const TypeInfo& TypeOf<UiMaterial>();
namespace {
const Registration<MeshModifier> meshModifierRegistration;
const Registration<UiMaterial> uiMaterialRegistration;
}  // namespace

}  // namespace engine
