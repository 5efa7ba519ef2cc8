#version 330 core
// Custom/Glitch: the glitch camera effect at strength _Intensity (0 leaves the picture as it is).
// Rows below flip_up and above flip_down (fractions of the height from the bottom) are torn
// sideways; while displace is above 0 the whole picture is torn by displace and stretched
// upright by 1 / scale; filterRadius (pixels, -3..3) splits red from blue. The tear of each band
// of rows comes from a displacement pattern drawn here, in place of a texture.
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uFrame;
uniform float _Intensity;
uniform float filterRadius;
uniform float flip_up;
uniform float flip_down;
uniform float displace;
uniform float scale;
float Noise(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
void main() {
    if (_Intensity <= 0.0) {
        oColor = vec4(texture(uSource, vUv).rgb, 1.0);
        return;
    }
    vec2 uv = vUv;
    float tear = Noise(vec2(floor(uv.y * 36.0), mod(uFrame, 1024.0))) * 2.0 - 1.0;
    if (uv.y < flip_up || uv.y > flip_down) uv.x += tear * 0.08 * _Intensity;
    if (displace > 0.0) {
        uv.x += tear * displace * 0.1;
        uv.y = 0.5 + (uv.y - 0.5) * max(scale, 0.05);
    }
    vec2 split = vec2(filterRadius * uTexel.x, 0.0);
    oColor = vec4(texture(uSource, uv + split).r, texture(uSource, uv).g, texture(uSource, uv - split).b, 1.0);
}
