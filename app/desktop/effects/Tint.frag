#version 330 core
// Tint: lays _Color over the picture; _Strength 0 (none) .. 1 (only the colour), scaled by the
// colour's alpha.
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec4 _Color;
uniform float _Strength;
void main() {
    vec3 picture = texture(uSource, vUv).rgb;
    oColor = vec4(mix(picture, _Color.rgb, clamp(_Strength * _Color.a, 0.0, 1.0)), 1.0);
}
