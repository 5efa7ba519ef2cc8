/*
 * Builds flat triangle lists, three vertices to a triangle with no sharing, so neighbouring faces
 * can give the same corner different normals. The built-in shapes are computed on each call to fit
 * a cube of side 1 around the origin, and BuiltInMesh picks one by Shape. TriangleMesh instead
 * expands indexed data and works out a flat normal for each triangle. Both paths write their flat
 * faces through Triangle.
 */
#include "app/desktop/Meshes.h"

#include <cmath>

#include <glm/geometric.hpp>

#include <glm/gtc/constants.hpp>

namespace desktop {
namespace {

using engine::Vec3;

constexpr float kPi = glm::pi<float>();
constexpr int kSlices = 24;  // around a sphere or cylinder
constexpr int kStacks = 12;  // from pole to pole of a sphere

void Triangle(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    out.push_back({a, normal});
    out.push_back({b, normal});
    out.push_back({c, normal});
}

// The corners must go round the edge in order, since the square is split along the diagonal from a
// to c.
void Square(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    Triangle(out, a, b, c, normal);
    Triangle(out, a, c, d, normal);
}

std::vector<MeshVertex> Box() {
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 n(0.0f);
            n[axis] = side;
            Vec3 u(0.0f), v(0.0f);
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vec3 c = n * h;
            // With axis 0 and side 1, n is (1, 0, 0), u is (0, 0.5, 0), v is (0, 0, 0.5) and c is
            // (0.5, 0, 0), so the first corner is (0.5, -0.5, -0.5). Six faces give 36 vertices.
            Square(out, c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return out;
}

// Returns a point on the sphere of radius 1, so it also serves as a unit normal. Stack 0 is the
// top pole and stack 12 the bottom; slice 6 of stack 6 has both angles at 90 degrees and gives
// about (0, 0, 1).
Vec3 SpherePoint(int slice, int stack) {
    const float theta = 2.0f * kPi * static_cast<float>(slice) / kSlices;
    const float phi = kPi * static_cast<float>(stack) / kStacks;
    return {std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
}

std::vector<MeshVertex> Sphere() {
    std::vector<MeshVertex> out;
    for (int stack = 0; stack < kStacks; ++stack) {
        for (int slice = 0; slice < kSlices; ++slice) {
            // In the first stack a and b are both the top pole, so one of the two triangles there
            // has no area; the last stack does the same at the bottom.
            const Vec3 a = SpherePoint(slice, stack), b = SpherePoint(slice + 1, stack);
            const Vec3 c = SpherePoint(slice + 1, stack + 1), d = SpherePoint(slice, stack + 1);
            // Smooth shading: each vertex's normal is its direction from the centre.
            for (const Vec3& p : {a, b, c, a, c, d}) out.push_back({p * 0.5f, p});
        }
    }
    return out;
}

std::vector<MeshVertex> Cylinder() {
    std::vector<MeshVertex> out;
    const Vec3 top(0.0f, 0.5f, 0.0f), bottom(0.0f, -0.5f, 0.0f);
    for (int slice = 0; slice < kSlices; ++slice) {
        const float t0 = 2.0f * kPi * static_cast<float>(slice) / kSlices;
        const float t1 = 2.0f * kPi * static_cast<float>(slice + 1) / kSlices;
        const Vec3 r0(std::cos(t0), 0.0f, std::sin(t0)), r1(std::cos(t1), 0.0f, std::sin(t1));
        const Vec3 a = bottom + r0 * 0.5f, b = bottom + r1 * 0.5f, c = top + r1 * 0.5f, d = top + r0 * 0.5f;
        // Side normals point straight out from the axis and are shared by adjoining slices, which
        // shades the side as round. The caps below repeat the rim points with vertical normals,
        // which keeps the edge sharp.
        for (const auto& [p, n] : {std::pair{a, r0}, std::pair{b, r1}, std::pair{c, r1}, std::pair{a, r0},
                                   std::pair{c, r1}, std::pair{d, r0}}) {
            out.push_back({p, n});
        }
        Triangle(out, top, d, c, {0.0f, 1.0f, 0.0f});
        Triangle(out, bottom, b, a, {0.0f, -1.0f, 0.0f});
    }
    return out;
}

std::vector<MeshVertex> Quad() {
    std::vector<MeshVertex> out;
    // The normal is given outright as -Z; the corner order alone would yield +Z by the right-hand
    // rule.
    Square(out, {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, -1.0f});
    return out;
}

}  // namespace

std::vector<MeshVertex> BuiltInMesh(Shape shape) {
    switch (shape) {
        case Shape::Sphere: return Sphere();
        case Shape::Cylinder: return Cylinder();
        case Shape::Quad: return Quad();
        // Shape::Mesh has no built-in triangles, so it falls through to the box.
        case Shape::Box:
        case Shape::Mesh: break;
    }
    return Box();
}

std::vector<MeshVertex> TriangleMesh(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
    std::vector<MeshVertex> out;
    const auto count = static_cast<int>(vertices.size());
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty list from
    // wrapping round. One or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        const Vec3 a = vertices[static_cast<std::size_t>(ia)];
        const Vec3 b = vertices[static_cast<std::size_t>(ib)];
        const Vec3 c = vertices[static_cast<std::size_t>(ic)];
        const Vec3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        // The cross product's length is twice the triangle's area, so dividing by it leaves a unit
        // normal whose side follows the index order. A triangle without area, such as one that
        // repeats an index, gets straight up instead of a division by zero.
        Triangle(out, a, b, c, length > 0.0f ? cross / length : Vec3(0.0f, 1.0f, 0.0f));
    }
    return out;
}

}  // namespace desktop
