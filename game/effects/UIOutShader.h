// game/effects/UIOutShader.h: gives a user-interface text or image an outline of OutlineColor,
// OutlineWidth units wide, by growing each triangle of its mesh and drawing it with the outline
// shader.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

/// A vertex of a user-interface mesh.
struct UIVertex {
    engine::Vec3 position{0.0f};  ///< local units; x and y are used
    engine::Vec3 normal{0.0f, 0.0f, -1.0f};
    engine::Vec4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vec2 uv0{0.0f};  ///< texture coordinate
    engine::Vec2 uv1{0.0f};  ///< (u min, v min) of the glyph's texture rectangle
    engine::Vec2 uv2{0.0f};  ///< (u max, v max) of that rectangle
    engine::Vec2 uv3{0.0f};
};

class UIOutShader : public engine::Behaviour {
public:
    /// Scratch list of the mesh being built, shared by every outline.
    static std::vector<UIVertex> m_VetexList;

    /// Outline colour, RGBA 0..1.
    engine::Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Outline width in the graphic's local units (pixels at canvas scale 1).
    int OutlineWidth = 0;

    /// Sets the graphic up for outlining.
    void Start() override;

    /// Gives the material the outline colour and width and rebuilds the mesh.
    void _Refresh();
    /// The mesh hook: replaces the graphic's triangle stream (three vertices a triangle) by the
    /// grown one.
    void ModifyMesh(std::vector<UIVertex>& triangleStream);
    /// Grows every whole triangle of m_VetexList; a trailing part-triangle stays.
    void _ProcessVertices();
    /// One vertex moved outwards by the width, its uv0 moved along the matching edges, uv1/uv2 the
    /// rectangle.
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
