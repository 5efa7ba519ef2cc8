#version 330 core
// The full-screen pass: one triangle that covers the window, from the vertex number alone (no
// vertex buffer). vUv runs 0..1 across the picture, (0, 0) at the bottom left.
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
