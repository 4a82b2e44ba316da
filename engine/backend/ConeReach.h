#pragma once
// What a spot light can light, as a solid: its cone from the apex out to where the cone meets
// the sphere of its range, and from there a straight prism to the range, both around an octagon
// drawn about the cone's circle, so the solid holds every point the light reaches. A surface's
// box cut down to this solid tells how little of the surface the light can reach: far less than
// the box around the whole cone, for a street lamp's pool on a road. Plain geometry: no GL.
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

class ConeReach {
public:
    // The solid of a spot at `apex` shining along `axis` (unit length) out to `range`, its cone
    // `spotAngle` degrees across; none for a cone wider than a half sphere (the sphere's box
    // serves as well).
    static std::optional<ConeReach> Of(const Vector3& apex, const Vector3& axis, float range, float spotAngle);

    // The box around the part of the solid inside `box`; false when no part is.
    bool ClipTo(const Bounds& box, Bounds& out) const;

    const std::vector<std::vector<Vector3>>& faces() const { return faces_; }

private:
    ConeReach() = default;

    std::vector<std::vector<Vector3>> faces_;
    // One for each face: a point is inside the solid when normal · p >= offset for all.
    std::vector<Vector3> normals_;
    std::vector<float> offsets_;
};

}  // namespace engine
