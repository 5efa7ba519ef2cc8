// game/effects/UIOutShader.h: gives a user-interface text or image an outline of OutlineColor,
// OutlineWidth units wide, by growing each triangle of its mesh and drawing it with the outline
// shader.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/VertexStream.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

/// A vertex of a user-interface mesh (position in the graphic's units, colour, uv0..uv3).
using UIVertex = engine::UiVertex;

class UIOutShader : public engine::MeshModifier {
public:
    /// The outline shader the graphic is drawn with. It draws the graphic inside the texture
    /// rectangle that uv1 (u min, v min) and uv2 (u max, v max) give, and "_OutlineColor" in the
    /// margin, "_OutlineWidth" wide, around what it draws there.
    static constexpr std::string_view kShader = "LMF Shaders/UI/OutlineEx";

    /// Scratch list of the mesh being built, shared by every outline.
    static std::vector<UIVertex> m_VetexList;

    /// Outline colour, RGBA 0..1.
    engine::Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Outline width in the graphic's local units (pixels at canvas scale 1).
    int OutlineWidth = 0;

    /// Gives the graphic the outline material, then _Refresh.
    void Start() override;
    /// The graphic is drawn with the outline material again.
    void OnEnable() override;
    /// The graphic is drawn plainly while the outline is off (its triangles are not grown then).
    void OnDisable() override;

    /// Gives the material the outline colour and width; the graphic's mesh is built anew with
    /// every frame drawn, so the new width shows at the next one.
    void _Refresh();
    /// The mesh hook: replaces the graphic's triangle stream (three vertices a triangle) by the
    /// grown one.
    void ModifyMesh(engine::VertexStream& triangleStream) override;
    /// Grows every whole triangle of m_VetexList; a trailing part-triangle stays.
    void _ProcessVertices();
    /// One vertex moved outwards by the width, its uv0 moved along the matching edges (not along
    /// an edge of zero length), uv1/uv2 the rectangle (u min, v min, u max, v max).
    static UIVertex _SetNewPosAndUV(UIVertex vertex, int outlineWidth, engine::Vec2 posCenter,
                                    engine::Vec2 triX, engine::Vec2 triY, engine::Vec2 uvX,
                                    engine::Vec2 uvY, engine::Vec4 uvOriginRect);
    /// The least of three values.
    static float _Min(float a, float b, float c);
    /// The greatest of three values.
    static float _Max(float a, float b, float c);
    /// The component-wise least of three vectors.
    static engine::Vec2 _Min(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
    /// The component-wise greatest of three vectors.
    static engine::Vec2 _Max(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

    static void Describe(engine::TypeBuilder<UIOutShader>& t);
};

}  // namespace effects
