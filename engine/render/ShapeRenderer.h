// engine/render/ShapeRenderer.h: a renderer drawn as a group of simple shapes (boxes, spheres,
// capsules, cylinders), each placed in its object's frame and drawn in one of the renderer's
// materials: a held weapon or a figure put together in content, with no mesh. The whole group
// moves, turns and scales with the object; hiding the renderer hides every shape. Its shapes are
// scene fields, so a headless run reports them like any other component.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/render/Render.h"

namespace engine {

template <class T>
class TypeBuilder;
template <class S>
class StructBuilder;

/// The kinds of shape a group is made of.
enum class ShapeKind { Box, Sphere, Capsule, Cylinder };
template <>
struct EnumNames<ShapeKind> {
    static constexpr std::array<std::string_view, 4> names = {"Box", "Sphere", "Capsule", "Cylinder"};
};

/// One shape of a group, in its object's frame (the object's scale applies to it).
struct RenderShape {
    ShapeKind shape = ShapeKind::Box;
    Vec3 position{0.0f};                     ///< metres: the shape's centre
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};   ///< Euler angles in degrees in scene files
    /// Metres: a box's edges; a sphere's diameters; a capsule's diameter (x) and full height
    /// along its own y, ends included (y; z unused); a cylinder's diameters (x, z) and height
    /// along y (y).
    Vec3 size{1.0f};
    int material = 0;                        ///< index into the renderer's materials

    static void Describe(StructBuilder<RenderShape>& s);
};

/// A renderer made of shapes; its mesh name and any collider on the object are not drawn.
class ShapeRenderer : public Renderer {
public:
    std::vector<RenderShape> shapes;

    /// Says so in the log for each shape whose material index is outside the materials.
    void Awake() override;
    /// The material a shape is drawn in: the one its index names, the first one when the index
    /// is outside the list, none when the renderer has no materials.
    const Material* MaterialOf(const RenderShape& shape) const;

    static void Describe(TypeBuilder<ShapeRenderer>& t);
};

}  // namespace engine
