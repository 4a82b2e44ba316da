#pragma once
// Low-poly shapes merged into one mesh of material slots: boxes, upright columns, cones and
// balls, each placed, sized, turned and tinted (the tint goes into the vertex colours, so one
// material serves every colour of a slot).
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace game {

class ShapeBuilder {
public:
    ShapeBuilder& Box(const engine::Vector3& centre, const engine::Vector3& size, int slot, const engine::Color& tint,
                      const engine::Quaternion& turn = engine::Quaternion::Identity());
    // Standing on `base`, `height` tall.
    ShapeBuilder& Column(const engine::Vector3& base, float radius, float height, int slot, const engine::Color& tint,
                         int segments = 8);
    ShapeBuilder& Cone(const engine::Vector3& base, float radius, float height, int slot, const engine::Color& tint,
                       int segments = 8);
    ShapeBuilder& Ball(const engine::Vector3& centre, const engine::Vector3& size, int slot, const engine::Color& tint);
    // A column lying along x (a wheel, a pipe), centred on `centre`.
    ShapeBuilder& Drum(const engine::Vector3& centre, float radius, float width, int slot, const engine::Color& tint,
                       int segments = 10);

    // Any mesh, placed as it is.
    ShapeBuilder& Add(const engine::Mesh& part, int slot, const engine::Color& tint = engine::Color::White()) {
        builder_.Add(part, engine::Matrix4x4::Identity(), slot, tint);
        return *this;
    }

    std::shared_ptr<engine::Mesh> Build(const char* name) const { return builder_.Build(name); }

private:
    engine::MeshBuilder builder_;
};

}  // namespace game
