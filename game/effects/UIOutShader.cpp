// game/effects/UIOutShader.cpp
#include "game/effects/UIOutShader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

std::vector<UIVertex> UIOutShader::m_VetexList{};

namespace {

// |dot(normalised edge, (1, 0))|: 1 for a level edge, 0 for an upright one; 0 for an edge of
// zero length (two equal corners, as a glyph of no width gives), which thus never counts as
// the more level one.
float Levelness(engine::Vec2 edge) {
    const float length = glm::length(edge);
    return length > 0.0f ? std::fabs(edge.x / length) : 0.0f;
}

// The texture offset per unit moved along an edge: none along an edge of zero length.
engine::Vec2 UvPerUnit(engine::Vec2 uvEdge, engine::Vec2 edge) {
    const float length = glm::length(edge);
    return length > 0.0f ? uvEdge / length : engine::Vec2(0.0f);
}

}  // namespace

void UIOutShader::Describe(engine::TypeBuilder<UIOutShader>& t) {
    t.Name("UIOutShader")
        .Base<engine::MeshModifier>()
        .Field("OutlineColor", &UIOutShader::OutlineColor)
        .Field("OutlineWidth", &UIOutShader::OutlineWidth)
        .Op("_Refresh", &UIOutShader::_Refresh)
        .Op("_ProcessVertices", &UIOutShader::_ProcessVertices);
}

void UIOutShader::Start() {
    engine::GameObject& graphic = gameObject();
    auto* material = graphic.GetComponent<engine::UiMaterial>();
    if (material == nullptr) material = &graphic.AddComponent<engine::UiMaterial>();
    material->shader = std::string(kShader);
    material->SetEnabled(true);
    material->properties = engine::ShaderProperties{};
    // Every stream reaches the shader with uv1 and uv2 (engine/ui/VertexStream.h): nothing to add.
    _Refresh();
}

namespace {

// The graphic's outline material, or null before the outline's start.
engine::UiMaterial* OutlineMaterialOf(engine::GameObject& graphic) {
    auto* material = graphic.GetComponent<engine::UiMaterial>();
    return material != nullptr && material->shader == UIOutShader::kShader ? material : nullptr;
}

}  // namespace

void UIOutShader::OnEnable() {
    if (engine::UiMaterial* material = OutlineMaterialOf(gameObject())) material->SetEnabled(true);
}

void UIOutShader::OnDisable() {
    if (engine::UiMaterial* material = OutlineMaterialOf(gameObject())) material->SetEnabled(false);
}

void UIOutShader::_Refresh() {
    engine::UiMaterial* material = OutlineMaterialOf(gameObject());
    if (material == nullptr) return;
    material->properties.SetColor("_OutlineColor", OutlineColor);
    material->properties.SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
}

void UIOutShader::ModifyMesh(engine::VertexStream& triangleStream) {
    m_VetexList.assign(triangleStream.begin(), triangleStream.end());
    _ProcessVertices();
    triangleStream.clear();
    triangleStream.assign(m_VetexList.begin(), m_VetexList.end());
}

void UIOutShader::_ProcessVertices() {
    for (std::size_t i = 0; i + 3 <= m_VetexList.size(); i += 3) {
        const UIVertex a = m_VetexList[i], b = m_VetexList[i + 1], c = m_VetexList[i + 2];
        const float minX = _Min(a.position.x, b.position.x, c.position.x);
        const float maxX = _Max(a.position.x, b.position.x, c.position.x);
        const float minY = _Min(a.position.y, b.position.y, c.position.y);
        const float maxY = _Max(a.position.y, b.position.y, c.position.y);
        const engine::Vec2 centre{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};

        const engine::Vec2 pA(a.position), pB(b.position), pC(c.position);
        const engine::Vec2 eAB = pB - pA, eBC = pC - pB;
        // The more level edge is the triangle's x edge, the other its y edge.
        const bool abIsX = Levelness(eAB) > Levelness(eBC);
        const engine::Vec2 triX = abIsX ? eAB : eBC;
        const engine::Vec2 triY = abIsX ? eBC : eAB;
        const engine::Vec2 uvX = abIsX ? b.uv0 - a.uv0 : c.uv0 - b.uv0;
        const engine::Vec2 uvY = abIsX ? c.uv0 - b.uv0 : b.uv0 - a.uv0;

        const engine::Vec2 uvMin = _Min(a.uv0, b.uv0, c.uv0), uvMax = _Max(a.uv0, b.uv0, c.uv0);
        const engine::Vec4 rect{uvMin.x, uvMin.y, uvMax.x, uvMax.y};
        m_VetexList[i] = _SetNewPosAndUV(a, OutlineWidth, centre, triX, triY, uvX, uvY, rect);
        m_VetexList[i + 1] = _SetNewPosAndUV(b, OutlineWidth, centre, triX, triY, uvX, uvY, rect);
        m_VetexList[i + 2] = _SetNewPosAndUV(c, OutlineWidth, centre, triX, triY, uvX, uvY, rect);
    }
}

UIVertex UIOutShader::_SetNewPosAndUV(UIVertex vertex, int outlineWidth, engine::Vec2 posCenter,
                                      engine::Vec2 triX, engine::Vec2 triY, engine::Vec2 uvX,
                                      engine::Vec2 uvY, engine::Vec4 uvOriginRect) {
    const float w = static_cast<float>(outlineWidth);
    // A vertex on the centre line counts as on the low side.
    const float dx = vertex.position.x > posCenter.x ? w : -w;
    const float dy = vertex.position.y > posCenter.y ? w : -w;
    vertex.position.x += dx;
    vertex.position.y += dy;

    const float sx = triX.x > 0.0f ? 1.0f : -1.0f;
    const float sy = triY.y > 0.0f ? 1.0f : -1.0f;
    // The texture coordinate moves by as many texels as the corner moved units, along the
    // matching edge.
    vertex.uv0 += UvPerUnit(uvX, triX) * dx * sx + UvPerUnit(uvY, triY) * dy * sy;

    vertex.uv1 = {uvOriginRect.x, uvOriginRect.y};
    vertex.uv2 = {uvOriginRect.z, uvOriginRect.w};
    return vertex;
}

float UIOutShader::_Min(float a, float b, float c) { return std::min({a, b, c}); }

float UIOutShader::_Max(float a, float b, float c) { return std::max({a, b, c}); }

engine::Vec2 UIOutShader::_Min(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)};
}

engine::Vec2 UIOutShader::_Max(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)};
}

// Puts the statics back to their initial values (tests; the game never resets them).
void ResetUIOutShaderStatics() {
    UIOutShader::m_VetexList = std::vector<UIVertex>{};
}

}  // namespace effects

template const engine::TypeInfo& engine::TypeOf<effects::UIOutShader>();

namespace {
const engine::Registration<effects::UIOutShader> registration;
const bool staticsRegistered = (engine::Statics::OnReset(&effects::ResetUIOutShaderStatics), true);
}  // namespace
