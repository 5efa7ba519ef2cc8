#version 330 core
// Blur: averages a 7 x 7 grid of samples spread over _Radius pixels, the nearer ones weighing
// more; _Radius 0 leaves the picture sharp.
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec2 uTexel;  // one pixel in texture coordinates
uniform float _Radius;
void main() {
    float radius = max(_Radius, 0.0);
    vec3 sum = vec3(0.0);
    float weights = 0.0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            vec2 spot = vec2(float(x), float(y)) / 3.0;
            float weight = 1.0 - length(spot) * 0.5;
            sum += texture(uSource, vUv + spot * radius * uTexel).rgb * weight;
            weights += weight;
        }
    }
    oColor = vec4(sum / weights, 1.0);
}
