#version 330 core
// Vignette: fades the edges towards _Color, the corners most; _Intensity 0 (none) .. 1 (the
// corners are the colour). The centre of the picture is never touched.
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform float _Intensity;
uniform vec4 _Color;
void main() {
    vec3 picture = texture(uSource, vUv).rgb;
    // 0 at the centre, 1 in the corners.
    float fromCentre = length((vUv - 0.5) * 2.0) * 0.70710678;
    float amount = clamp(_Intensity, 0.0, 1.0) * smoothstep(0.2, 0.9, fromCentre) * _Color.a;
    oColor = vec4(mix(picture, _Color.rgb, amount), 1.0);
}
