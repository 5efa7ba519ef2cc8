// app/desktop/GlRendererShaders.h: the GLSL of the scene shader (lights, surface patterns, fog)
// that GlRenderer draws every shape with.
//
// Lighting: the scene's ambient light plus each light's Lambert diffuse term. Directional lights
// shine along their direction everywhere; point and spot lights fade with distance as
// (1 - d / range)², to nothing at their range; a spot light is full inside its core and fades to
// nothing at the cone's edge. Both faces of a surface are lit as the side the eye sees.
// Patterns: worked out from the world position of each point, in the plane the surface faces
// most (floors x-z, walls x-y or z-y), so they stay put on the surface as the camera moves; where
// a pattern gets finer than a pixel it fades to its average colour instead of shimmering.
// Pictures: a shape showing a render texture shows it unlit on each face, placed on the face by
// the plane its normal points out of most in the shape's own space (a quad or a box side fills
// the picture once, the right way round as seen from outside), then fogged like any surface.
// Fog: surfaces keep their colour up to the fog's start distance from the eye, then fade
// linearly to the fog colour, all fog from its end distance on.
#pragma once

namespace desktop {

/// How many lights the scene shader takes at once: the length of its light arrays below.
inline constexpr int kSceneShaderLights = 16;

inline constexpr const char* kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormal;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;

// Where a vertex lies on its face's picture: the shape-space plane the face looks out of most,
// with u to the right and v up for an eye outside looking at the face (x right, y up, z ahead).
vec2 FaceUv(vec3 p, vec3 n) {
    vec3 a = abs(n);
    if (a.z >= a.x && a.z >= a.y) return vec2(n.z < 0.0 ? p.x : -p.x, p.y) + 0.5;
    if (a.x >= a.y) return vec2(n.x > 0.0 ? p.z : -p.z, p.y) + 0.5;
    return vec2(n.y > 0.0 ? p.x : -p.x, p.z) + 0.5;
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    vUv = FaceUv(aPosition, aNormal);
    gl_Position = uViewProjection * world;
}
)";

// Light kinds in uLightPosition.w: 0 spot, 1 directional, 2 point (engine::LightType's order);
// patterns in uPattern in engine::MaterialPattern's order.
inline constexpr const char* kSceneFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 oColor;
uniform vec4 uColor;
uniform int uTextured;             // 1: the shape shows uPicture
uniform sampler2D uPicture;        // a camera's picture (a render texture)
uniform vec3 uPatternColor;
uniform int uPattern;
uniform float uPatternScale;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPosition[16];   // xyz world position, w kind
uniform vec4 uLightDirection[16];  // xyz where it shines, w cosine of the cone's edge
uniform vec4 uLightColor[16];      // rgb colour x intensity, a range in metres
uniform float uLightInner[16];     // cosine of the fully lit core
uniform vec3 uFog;                 // start, end (metres), 1 when on
uniform vec3 uFogColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    float low = mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x);
    float high = mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x);
    return mix(low, high, u.y);
}

float Fbm(vec2 p) {
    float sum = 0.0;
    float weight = 0.5;
    for (int i = 0; i < 4; ++i) {
        sum += weight * Noise(p);
        p = p * 2.03 + vec2(17.0, 5.0);
        weight *= 0.5;
    }
    return sum;
}

// 1 on a joint line of this half width (a share of the tile) around whole values of t, 0 off it.
float Joint(float t, float halfWidth) {
    float d = abs(fract(t + 0.5) - 0.5);
    float blur = fwidth(t);
    return 1.0 - smoothstep(halfWidth, halfWidth + blur, d);
}

// The surface's own coordinates in pattern units: the plane it faces most.
vec2 SurfaceUv(vec3 p, vec3 n) {
    vec3 a = abs(n);
    vec2 uv = a.y >= a.x && a.y >= a.z ? p.xz : (a.x >= a.z ? p.zy : p.xy);
    return uv / uPatternScale;
}

// The pattern's colour at uv, and (in share) how much of the pattern colour it shows on average.
vec3 Pattern(vec3 base, vec3 other, vec2 uv, out float average) {
    if (uPattern == 1) {  // checker
        average = 0.5;
        vec2 cell = floor(uv);
        return mix(base, other, mod(cell.x + cell.y, 2.0));
    }
    if (uPattern == 2) {  // tiles
        average = 0.1;
        vec3 tile = base * (0.94 + 0.12 * Hash(floor(uv)));
        return mix(tile, other, max(Joint(uv.x, 0.03), Joint(uv.y, 0.03)));
    }
    if (uPattern == 3) {  // planks: rows one unit wide, boards six long, each row shifted
        average = 0.04;
        float row = floor(uv.y);
        float along = uv.x / 6.0 + Hash(vec2(row, 3.0));
        float board = floor(along);
        float shade = 0.82 + 0.3 * Hash(vec2(row, board));
        float grain = 0.9 + 0.1 * sin(uv.y * 30.0 + Noise(vec2(uv.x * 1.5, uv.y * 6.0 + board * 7.0)) * 6.0);
        return mix(base * shade * grain, other, max(Joint(uv.y, 0.02), Joint(along, 0.004)));
    }
    if (uPattern == 4) {  // upright stripes
        average = 0.5;
        return mix(base, other, mod(floor(uv.x), 2.0));
    }
    if (uPattern == 5) {  // marble: veins winding through slabs of two units
        average = 0.12;
        float warp = Fbm(uv * 0.9 + floor(uv * 0.5) * 3.7);
        float vein = pow(1.0 - abs(sin((uv.x * 0.6 + uv.y * 0.35 + warp * 2.5) * 3.14159)), 10.0);
        vec3 slab = base * (0.8 + 0.35 * Fbm(uv * 0.6 + 9.0) + 0.1 * Hash(floor(uv * 0.5)));
        vec3 joint = base * 0.45;
        vec3 veined = mix(slab, other, vein * 0.8);
        return mix(veined, joint, max(Joint(uv.x * 0.5, 0.006), Joint(uv.y * 0.5, 0.006)));
    }
    if (uPattern == 6) {  // carpet squares, each a little lighter or darker, flecked
        average = 0.04;
        float fleck = Noise(uv * 24.0) - 0.5;
        float near = clamp(1.0 - fwidth(uv.x * 24.0), 0.0, 1.0);
        vec3 square = base * (0.86 + 0.28 * Hash(floor(uv)) + 0.4 * fleck * near);
        return mix(square, other, max(Joint(uv.x, 0.012), Joint(uv.y, 0.012)));
    }
    average = 0.0;
    return base;
}

void main() {
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;

    vec3 albedo = uColor.rgb;
    if (uPattern != 0) {
        vec2 uv = SurfaceUv(vWorld, n);
        float average;
        vec3 patterned = Pattern(uColor.rgb, uPatternColor, uv, average);
        // Finer than about a pixel: the average colour, not a shimmer.
        float fine = clamp(max(fwidth(uv.x), fwidth(uv.y)) * 2.0 - 0.5, 0.0, 1.0);
        albedo = mix(patterned, mix(uColor.rgb, uPatternColor, average), fine);
    }

    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        int kind = int(uLightPosition[i].w + 0.5);
        vec3 toLight;
        float amount = 1.0;
        if (kind == 1) {
            toLight = -uLightDirection[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float dist = length(d);
            toLight = d / max(dist, 0.0001);
            float fall = clamp(1.0 - dist / uLightColor[i].w, 0.0, 1.0);
            amount = fall * fall;
            if (kind == 0) {
                float c = dot(-toLight, uLightDirection[i].xyz);
                amount *= smoothstep(uLightDirection[i].w, max(uLightInner[i], uLightDirection[i].w + 0.0001), c);
            }
        }
        light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * amount;
    }

    // A screen gives its own light: its picture as the camera saw it.
    vec3 color = uTextured == 1 ? texture(uPicture, clamp(vUv, 0.0, 1.0)).rgb : albedo * light;
    if (uFog.z > 0.5) {
        float dist = length(vWorld - uEye);
        float span = uFog.y - uFog.x;
        float fog = span > 0.0 ? clamp((dist - uFog.x) / span, 0.0, 1.0) : (dist > uFog.x ? 1.0 : 0.0);
        color = mix(color, uFogColor, fog);
    }
    oColor = vec4(color, uColor.a);
}
)";

}  // namespace desktop
