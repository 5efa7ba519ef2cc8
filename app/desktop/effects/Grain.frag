#version 330 core
// Grain: adds noise of strength _Amount 0 (none) .. 1 (heavy) to every pixel, a new pattern each
// frame (uFrame, the renderer's frame count, so a replay gives the same grain).
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform float uFrame;
uniform float _Amount;
// A hash of a pixel position: 0..1, different for neighbouring pixels.
float Noise(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
void main() {
    vec3 picture = texture(uSource, vUv).rgb;
    float n = Noise(gl_FragCoord.xy + mod(uFrame, 1024.0) * vec2(37.0, 17.0)) - 0.5;
    oColor = vec4(clamp(picture + n * clamp(_Amount, 0.0, 1.0), 0.0, 1.0), 1.0);
}
