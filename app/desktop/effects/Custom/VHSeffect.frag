#version 330 core
// Custom/VHSeffect: the worn video tape look of the VHS camera effect. The picture jumps up or
// down by _OffsetPosY (a fraction of its height), its red and blue part by _OffsetColor (a
// fraction of its width), its rows wobble sideways by 6 / _OffsetDistortion of the width (calm at
// 10000, torn at 500..1000; 0 none), and scan lines and tape noise are laid over it at strength
// _Intensity 0..1, the noise moved each frame by _OffsetNoiseX and _OffsetNoiseY. The overlay
// texture is drawn here rather than read, so the window needs no picture files.
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uFrame;
uniform float _OffsetPosY;
uniform float _OffsetColor;
uniform float _OffsetDistortion;
uniform float _Intensity;
uniform float _OffsetNoiseX;
uniform float _OffsetNoiseY;
// A hash of a position: 0..1, different for neighbouring pixels.
float Noise(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
void main() {
    vec2 uv = vUv;
    uv.y = fract(uv.y + _OffsetPosY);
    if (_OffsetDistortion > 0.0) uv.x += sin(uv.y * 90.0 + mod(uFrame, 1024.0) * 0.7) * 6.0 / _OffsetDistortion;
    vec3 picture = vec3(texture(uSource, uv + vec2(_OffsetColor, 0.0)).r, texture(uSource, uv).g,
                        texture(uSource, uv - vec2(_OffsetColor, 0.0)).b);
    float k = clamp(_Intensity, 0.0, 1.0);
    // Every other row of pixels a little darker; tape noise a little stronger on some rows.
    float row = vUv.y / uTexel.y;
    float scan = 0.5 + 0.5 * cos(row * 3.14159265);
    // The tape noise comes in specks of 2 x 2 pixels.
    vec2 noiseAt = floor(gl_FragCoord.xy / 2.0) + floor(vec2(_OffsetNoiseX, _OffsetNoiseY) * 1000.0);
    float grain = Noise(noiseAt) - 0.5;
    float band = step(0.985, Noise(vec2(floor(row / 3.0), floor(_OffsetNoiseY * 1000.0))));
    vec3 worn = picture * (1.0 - 0.18 * scan) + grain * (0.12 + 0.5 * band);
    oColor = vec4(clamp(mix(picture, worn, k), 0.0, 1.0), 1.0);
}
