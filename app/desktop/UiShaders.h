// app/desktop/UiShaders.h: the UI shaders a draw's material can name (engine::UiMaterial), beside
// the overlay's plain drawing. Each shares the overlay's vertex layout (position in window
// pixels, uv0, colour, uv1, uv2) and its uScreen and uTexture uniforms.
#pragma once

#include <string_view>

namespace desktop {

/// The outline shader's name, as game/effects/UIOutShader.h sets it.
inline constexpr std::string_view kOutlineShaderName = "LMF Shaders/UI/OutlineEx";

/// The vertex shader of the UI shaders: passes uv1 and uv2 on.
inline constexpr const char* kUiShaderVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec2 aUv2;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vRectMin;
out vec2 vRectMax;
void main() {
    vUv = aUv;
    vColor = aColor;
    vRectMin = aUv1;
    vRectMax = aUv2;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

/// The outline: the element inside its unexpanded picture rectangle (uv1..uv2), and around what
/// it draws there, _OutlineWidth canvas units wide (uPixelsPerUnit window pixels each, at most 8
/// pixels), _OutlineColor, under the element. The outline fades with the element's own alpha.
inline constexpr const char* kOutlineFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vRectMin;
in vec2 vRectMax;
out vec4 oColor;
uniform sampler2D uTexture;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float uPixelsPerUnit;
// The element's own coverage at uv: its picture's alpha inside the rectangle, 0 outside it.
float Inside(vec2 uv) {
    vec2 eps = 1e-5 * (vRectMax - vRectMin) + vec2(1e-6);
    vec2 inside = step(vRectMin - eps, uv) * step(uv, vRectMax + eps);
    return texture(uTexture, clamp(uv, vRectMin, vRectMax)).a * inside.x * inside.y;
}
void main() {
    vec4 own = texture(uTexture, clamp(vUv, vRectMin, vRectMax)) * vColor;
    own.a *= Inside(vUv) > 0.0 ? 1.0 : 0.0;
    int reach = int(clamp(floor(_OutlineWidth * uPixelsPerUnit + 0.5), 0.0, 8.0));
    vec2 stepX = dFdx(vUv);
    vec2 stepY = dFdy(vUv);
    float around = 0.0;
    for (int dy = -8; dy <= 8; ++dy) {
        for (int dx = -8; dx <= 8; ++dx) {
            if (abs(dx) > reach || abs(dy) > reach || dx * dx + dy * dy > reach * reach) continue;
            around = max(around, Inside(vUv + float(dx) * stepX + float(dy) * stepY));
        }
    }
    float lineAlpha = _OutlineColor.a * around * vColor.a;
    float alpha = own.a + lineAlpha * (1.0 - own.a);
    vec3 rgb = alpha > 0.0 ? (own.rgb * own.a + _OutlineColor.rgb * lineAlpha * (1.0 - own.a)) / alpha : vec3(0.0);
    oColor = vec4(rgb, alpha);
}
)";

}  // namespace desktop
