#version 330 core
// Greyscale: takes the colour out; _Amount 0 (full colour) .. 1 (grey by brightness).
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform float _Amount;
void main() {
    vec3 picture = texture(uSource, vUv).rgb;
    float brightness = dot(picture, vec3(0.299, 0.587, 0.114));
    oColor = vec4(mix(picture, vec3(brightness), clamp(_Amount, 0.0, 1.0)), 1.0);
}
