#include "games/nwbt/cube_model.h"

#include "engine/core/world.h"
#include "engine/render/box_decal.h"
#include "engine/render/mesh_box.h"
#include "games/nwbt/rules.h"

#include <cmath>

namespace NWBT {

namespace detail_cube_model {

constexpr float kThickness = 0.04f;  // a plate's thickness, a share of the side
constexpr float kStarArea = 0.84f;   // the markers' square, a share of the face
constexpr float kStarFill = 0.8f;    // a marker's share of its cell

engine::Vec3 vec(const std::array<int, 3>& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// The unit quaternion of a rotation matrix given by its columns.
engine::Quat fromColumns(engine::Vec3 x, engine::Vec3 y, engine::Vec3 z) {
    const float m00 = x.x, m10 = x.y, m20 = x.z, m01 = y.x, m11 = y.y, m21 = y.z, m02 = z.x, m12 = z.y, m22 = z.z;
    // The first formula divides by zero when the trace is -1, so the other branches start from the
    // largest diagonal entry. In each branch s is four times the component written as s / 4. A
    // half turn about y has the diagonal -1, 1, -1: the m11 branch gets s = 4 and q = {0, 1, 0,
    // 0}.
    const float trace = m00 + m11 + m22;
    engine::Quat q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q;
}

}  // namespace detail_cube_model

engine::Quat FaceRotation(int face) {
    const FaceFrame& frame = kFaceFrames[face];
    const engine::Vec3 n = detail_cube_model::vec(frame.normal), up = detail_cube_model::vec(frame.up);
    // With perpendicular unit vectors these columns form a proper rotation, which fromColumns
    // needs. A normal of (0, 0, -1) with up (0, 1, 0) gives right (1, 0, 0) and so no turn at all.
    return detail_cube_model::fromColumns(engine::cross(n, up), up, -n);
}

engine::GameObject& BuildCubeModel(engine::World& world, engine::GameObject* parent, const std::string& name, engine::Vec3 position,
                                   float side, const CubeLook& look) {
    using namespace detail_cube_model;
    engine::GameObject& cube = world.createObject(name, parent);
    cube.setLocalPosition(position);
    cube.setLocalScale({side, side, side});
    for (int f = 1; f <= kFaceCount; ++f) {
        engine::GameObject& face = world.createObject("Face" + std::to_string(f), &cube);
        face.setLocalPosition(vec(kFaceFrames[f].normal) * 0.5f);
        face.setLocalRotation(FaceRotation(f));
        auto& plate = face.addComponent<engine::MeshBox>();
        // A plate reaches a half thickness past the cube's side each way: along
        // every edge the rim of one plate lies in the outer plane of its
        // neighbour and the corner is filled, so no seam or notch shows
        // between two faces.
        plate.size = {1 + kThickness, 1 + kThickness, kThickness};
        plate.setColor(look.face);
        const int n = look.starSide;
        const float cell = kStarArea / static_cast<float>(std::max(n, 1));
        for (int k = 0; k < n * n; ++k) {
            const int row = k / n, col = k % n;
            engine::GameObject& mark = world.createObject("Star" + std::to_string(k), &face);
            mark.setLocalPosition({-kStarArea / 2 + cell * (static_cast<float>(col) + 0.5f),
                                   kStarArea / 2 - cell * (static_cast<float>(row) + 0.5f), -kThickness / 2});
            auto& decal = mark.addComponent<engine::BoxDecal>();
            decal.face = engine::BoxFace::NegZ;
            decal.shape.shape = engine::Shape::Star;
            decal.rect = {-cell * kStarFill / 2, -cell * kStarFill / 2, cell * kStarFill, cell * kStarFill};
            decal.setColor(look.star);
            mark.setActive(false);
        }
    }
    return cube;
}

}  // namespace NWBT
