// engine/ui/VertexStream.h: a drawn UI element as the vertices of its triangles, and the hook
// through which a component rewrites them before the element is drawn.
//
// Each UI element the layout draws (a button face, an icon, a backdrop, a text; see
// engine/ui/UiLayout.h) is a stream of triangles, three vertices each. A canvas element's
// positions are canvas pixels from the canvas centre, y up; uv0 spans the element's picture from
// (0, 0) at its top-left corner to (1, 1) at its bottom-right corner (a text's rendered picture;
// plain faces are drawn in their vertex colours alone). The other fields are carried through to
// the front end unchanged, for modifiers that pass values to their shader.
//
// A MeshModifier on the element's object gets every stream drawn for that object (its face, its
// icon, its texts) after the layout built it and before it is drawn; several run in component
// order. Only enabled modifiers on elements of a canvas take part. Hit testing keeps to the
// element's laid-out rectangle, whatever a modifier does to its triangles.
//
// A UiMaterial on the element's object names the shader its streams are drawn with, and that
// shader's inputs; every stream reaches the shader with all four texture coordinates (uv0..uv3),
// so no canvas setting is needed to pass the extra ones. The layout is made anew each frame, so a
// change to the material or to what a modifier does shows at the next frame drawn.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

template <class T>
class TypeBuilder;

/// One vertex of a UI element.
struct UiVertex {
    Vec3 position{0.0f};                    ///< in the draw's space (on a canvas: pixels from its centre, y up); z is 0
    Vec3 normal{0.0f, 0.0f, -1.0f};         ///< facing the viewer
    Vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};  ///< along x
    Color color{1.0f, 1.0f, 1.0f, 1.0f};    ///< RGBA 0..1, times the picture
    Vec2 uv0{0.0f};                         ///< on the element's picture: (0, 0) top left, (1, 1) bottom right
    Vec2 uv1{0.0f};                         ///< free for modifiers
    Vec2 uv2{0.0f};                         ///< free for modifiers
    Vec2 uv3{0.0f};                         ///< free for modifiers
};

/// The triangles of a UI element, three vertices each (a trailing part-triangle is not drawn).
using VertexStream = std::vector<UiVertex>;

/// Appends an upright rectangle as two triangles (top-left, top-right, bottom-right; then
/// bottom-right, bottom-left, top-left) in one colour. `topLeft` and `bottomRight` are the
/// positions of those corners in the stream's space (y up on the canvas, y down in a window);
/// uv0 runs from uvMin at the top-left corner to uvMax at the bottom-right one.
void AppendQuad(VertexStream& stream, Vec2 topLeft, Vec2 bottomRight, Color color, Vec2 uvMin = Vec2(0.0f),
                Vec2 uvMax = Vec2(1.0f));

/// The base of components that rewrite the triangles of the UI elements on their object before
/// they are drawn (an outline, a shadow, a wobble). Scene files name the concrete types.
class MeshModifier : public Behaviour {
public:
    /// Rewrites one element's stream in place: move, recolour, add or drop vertices.
    virtual void ModifyMesh(VertexStream& stream) = 0;

    static void Describe(TypeBuilder<MeshModifier>& t);
};

/// The material the UI elements of its object are drawn with: a shader of the front end's by
/// name, and its inputs. Without one (or with an empty shader) an element is drawn plainly, in
/// its vertex colours over its picture.
class UiMaterial : public Component {
public:
    std::string shader;           ///< the UI shader's name, "" for the plain drawing
    ShaderProperties properties;  ///< its inputs, by the shader's own names (an int as a float)

    static void Describe(TypeBuilder<UiMaterial>& t);
};

/// Runs the enabled MeshModifiers of an object over a stream, in component order (found through
/// the type registry's base types).
void ModifyMeshOf(const GameObject& object, VertexStream& stream);

}  // namespace engine
