#version 330 core
// Double vision: a second image of the picture shifted right by _Offset (fraction of the width),
// shown with _Strength 0 (none) .. 1 (only the second image).
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform float _Offset;
uniform float _Strength;
void main() {
    vec3 picture = texture(uSource, vUv).rgb;
    vec3 second = texture(uSource, vUv - vec2(_Offset, 0.0)).rgb;
    oColor = vec4(mix(picture, second, clamp(_Strength, 0.0, 1.0)), 1.0);
}
