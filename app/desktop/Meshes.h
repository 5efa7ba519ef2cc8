// app/desktop/Meshes.h: the triangles of the built-in shapes (SceneView.h's Shape), as flat lists
// of vertices with normals, three vertices a triangle.
#pragma once

#include <vector>

#include "app/desktop/SceneView.h"
#include "engine/math/Types.h"

namespace desktop {

/// One vertex: position and normal, in shape space.
struct MeshVertex {
    engine::Vec3 position{0.0f};
    engine::Vec3 normal{0.0f, 1.0f, 0.0f};
};

/// The triangles of a built-in shape (not Shape::Mesh), centred on the origin.
std::vector<MeshVertex> BuiltInMesh(Shape shape);

/// A triangle mesh from vertices and index triples, with one normal per triangle; index triples
/// that point outside the vertices are skipped.
std::vector<MeshVertex> TriangleMesh(const std::vector<engine::Vec3>& vertices, const std::vector<int>& triangles);

}  // namespace desktop
