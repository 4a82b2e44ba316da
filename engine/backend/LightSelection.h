#pragma once
// Which lights a camera's frame is lit by: up to four directional lights (in creation order)
// and up to eight point or spot lights, those nearest the camera (by the distance from the
// camera to the edge of each light's reach). Lights that reach nothing (no intensity or no
// range) are left out.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Light.h"

namespace engine {

struct LightSelection {
    static constexpr int kMaxDirectional = 4;
    static constexpr int kMaxLocal = 8;

    std::vector<const Light*> directional;
    std::vector<const Light*> local;

    static LightSelection Choose(const std::vector<Light*>& lights, const Vector3& eye);
    // Bit mask of the chosen lights that light a layer: bits 0-3 directional, 4-11 local.
    int MaskForLayer(int layer) const;
};

}  // namespace engine
