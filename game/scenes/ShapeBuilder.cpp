/*
 * Adds simple solids to one MeshBuilder: each shape method picks a shared unit mesh, scales, turns
 * and moves it with a matrix, and hands it on with its slot and tint. The unit meshes are made on
 * first use and kept in function statics, the round ones by segment count, so a change to one
 * would show in later shapes too. The methods return the builder itself, so calls can be chained.
 */
#include "game/scenes/ShapeBuilder.h"

#include <cmath>
#include <map>

#include "engine/math/Matrix4x4.h"
#include "engine/render/MeshFactory.h"

namespace game {

namespace {

using engine::Matrix4x4;
using engine::Mesh;
using engine::Quaternion;
using engine::Vector3;

// A cone of radius 1 and height 1 standing on the origin, with a floor.
std::shared_ptr<Mesh> UnitCone(int segments) {
    auto m = std::make_shared<Mesh>("cone");
    constexpr float kTau = 6.28318530718f;
    const auto apex = static_cast<std::uint32_t>(0);
    m->vertices.push_back({0.0f, 1.0f, 0.0f});
    // Runs one step past the last segment, so the first rim point is stored twice: with 8 segments
    // the rim is vertices 1 to 9 and the floor's centre is 10. The triangles can then use a + 1
    // without wrapping round.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        m->vertices.push_back({std::cos(a), 0.0f, std::sin(a)});
    }
    const auto centre = static_cast<std::uint32_t>(m->vertices.size());
    m->vertices.push_back({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < segments; ++i) {
        const auto a = static_cast<std::uint32_t>(1 + i);
        // Clockwise seen from outside: apex, next, this; the floor seen from below.
        m->indices.insert(m->indices.end(), {apex, a + 1, a});
        m->indices.insert(m->indices.end(), {centre, a, a + 1});
    }
    m->Apply();
    return m;
}

template <class Make>
const Mesh& Cached(std::map<int, std::shared_ptr<Mesh>>& cache, int segments, const Make& make) {
    // A new count gets a null pointer here, so make runs once per count. A map keeps its elements
    // in place as it grows.
    auto& slot = cache[segments];
    if (!slot) slot = make(segments);
    return *slot;
}

const Mesh& UnitColumn(int segments) {
    static std::map<int, std::shared_ptr<Mesh>> cache;
    return Cached(cache, segments, [](int s) { return engine::MeshFactory::Cylinder(0.5f, 1.0f, s); });
}

const Mesh& ConeOf(int segments) {
    static std::map<int, std::shared_ptr<Mesh>> cache;
    return Cached(cache, segments, UnitCone);
}

const Mesh& UnitBall() {
    static const std::shared_ptr<Mesh> ball = engine::MeshFactory::Sphere(0.5f, 10, 6);
    return *ball;
}

const Mesh& UnitBox() {
    static const std::shared_ptr<Mesh> box = engine::MeshFactory::Box(Vector3::One());
    return *box;
}

}  // namespace

ShapeBuilder& ShapeBuilder::Box(const Vector3& centre, const Vector3& size, int slot, const engine::Color& tint,
                                const Quaternion& turn) {
    builder_.Add(UnitBox(), Matrix4x4::TRS(centre, turn, size), slot, tint);
    return *this;
}

ShapeBuilder& ShapeBuilder::Column(const Vector3& base, float radius, float height, int slot, const engine::Color& tint,
                                   int segments) {
    // The unit cylinder is centred on the origin with radius 0.5, hence the lift and the doubled
    // radius: base y 1, height 3 and radius 0.4 give centre y 2.5 and scale 0.8, 3, 0.8.
    const Vector3 centre{base.x, base.y + height * 0.5f, base.z};
    builder_.Add(UnitColumn(segments), Matrix4x4::TRS(centre, Quaternion::Identity(), {radius * 2.0f, height, radius * 2.0f}),
                 slot, tint);
    return *this;
}

ShapeBuilder& ShapeBuilder::Cone(const Vector3& base, float radius, float height, int slot, const engine::Color& tint,
                                 int segments) {
    // UnitCone already stands on its base with radius 1, so it needs no lift and no doubling.
    builder_.Add(ConeOf(segments), Matrix4x4::TRS(base, Quaternion::Identity(), {radius, height, radius}), slot, tint);
    return *this;
}

ShapeBuilder& ShapeBuilder::Ball(const Vector3& centre, const Vector3& size, int slot, const engine::Color& tint) {
    builder_.Add(UnitBall(), Matrix4x4::TRS(centre, Quaternion::Identity(), size), slot, tint);
    return *this;
}

ShapeBuilder& ShapeBuilder::Drum(const Vector3& centre, float radius, float width, int slot, const engine::Color& tint,
                                 int segments) {
    // The scale acts before the turn: width stretches the cylinder along its own y axis, and the
    // 90 degrees about z then lay that axis along x.
    builder_.Add(UnitColumn(segments),
                 Matrix4x4::TRS(centre, Quaternion::Euler(0.0f, 0.0f, 90.0f), {radius * 2.0f, width, radius * 2.0f}), slot,
                 tint);
    return *this;
}

}  // namespace game
