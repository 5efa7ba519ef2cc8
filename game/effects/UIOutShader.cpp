// game/effects/UIOutShader.cpp
#include "game/effects/UIOutShader.h"

#include "engine/core/Statics.h"
#include "engine/core/TypeBuilder.h"

namespace effects {

std::vector<UIVertex> UIOutShader::m_VetexList{};

void UIOutShader::Describe(engine::TypeBuilder<UIOutShader>& t) {
    t.Name("UIOutShader")
        .Unbuilt("Start")
        .Unbuilt("ModifyMesh")
        .Field("OutlineColor", &UIOutShader::OutlineColor)
        .Field("OutlineWidth", &UIOutShader::OutlineWidth)
        .Op("_Refresh", &UIOutShader::_Refresh).Unbuilt()
        .Op("_ProcessVertices", &UIOutShader::_ProcessVertices).Unbuilt();
}

void UIOutShader::Start() {
    // Make the outline material, pass uv1 and uv2 to shaders, then _Refresh.
}

void UIOutShader::_Refresh() {
    // Set "_OutlineColor" and "_OutlineWidth" and mark the vertices dirty.
}

void UIOutShader::ModifyMesh(std::vector<UIVertex>& /*triangleStream*/) {
    // Copy the stream into m_VetexList, grow its triangles and hand it back.
}

void UIOutShader::_ProcessVertices() {
    // Grow each triangle of the scratch list by the outline width.
}

UIVertex UIOutShader::_SetNewPosAndUV(UIVertex /*vertex*/, int /*outlineWidth*/,
                                      engine::Vec2 /*posCenter*/, engine::Vec2 /*triX*/,
                                      engine::Vec2 /*triY*/, engine::Vec2 /*uvX*/,
                                      engine::Vec2 /*uvY*/, engine::Vec4 /*uvOriginRect*/) {
    // Move the vertex and its texture coordinate outwards and store the rectangle.
    return UIVertex{};
}

float UIOutShader::_Min(float /*a*/, float /*b*/, float /*c*/) {
    // The least of the three.
    return 0.0f;
}

float UIOutShader::_Max(float /*a*/, float /*b*/, float /*c*/) {
    // The greatest of the three.
    return 0.0f;
}

engine::Vec2 UIOutShader::_Min(engine::Vec2 /*a*/, engine::Vec2 /*b*/, engine::Vec2 /*c*/) {
    // The component-wise least.
    return engine::Vec2{0.0f};
}

engine::Vec2 UIOutShader::_Max(engine::Vec2 /*a*/, engine::Vec2 /*b*/, engine::Vec2 /*c*/) {
    // The component-wise greatest.
    return engine::Vec2{0.0f};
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
