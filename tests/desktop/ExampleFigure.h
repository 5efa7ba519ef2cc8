// The example shape group of the desktop tests: a figure standing on its object's origin, one
// metre ninety tall and facing +z, made of a capsule body, a sphere head, cylinder arms turned
// out from the shoulders and box feet, in three materials (clothes, skin, shoes). Its object
// gives its place, turn and size.
#pragma once

namespace desktop::test {

/// The ShapeRenderer's scene fields.
inline constexpr const char* kExampleFigureFields = R"({
    "materials": [{"color": [0.2, 0.25, 0.6, 1]}, {"color": [0.9, 0.7, 0.55, 1]}, {"color": [0.1, 0.08, 0.06, 1]}],
    "shapes": [
        {"shape": "Capsule", "position": [0, 1.05, 0], "size": [0.5, 1.2, 0.5]},
        {"shape": "Sphere", "position": [0, 1.7, 0], "size": [0.36, 0.4, 0.36], "material": 1},
        {"shape": "Cylinder", "position": [-0.33, 1.2, 0], "rotation": [0, 0, -20], "size": [0.12, 0.65, 0.12]},
        {"shape": "Cylinder", "position": [0.33, 1.2, 0], "rotation": [0, 0, 20], "size": [0.12, 0.65, 0.12]},
        {"shape": "Box", "position": [-0.12, 0.25, 0.05], "size": [0.16, 0.5, 0.3], "material": 2},
        {"shape": "Box", "position": [0.12, 0.25, 0.05], "size": [0.16, 0.5, 0.3], "material": 2}
    ]})";

/// The head's centre and its material's colour, in the figure's frame.
inline constexpr float kFigureHeadHeight = 1.7f;

}  // namespace desktop::test
