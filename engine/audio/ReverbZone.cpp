/*
 * Fades reverb linearly with the listener's distance between the two limits: with 10 and 110, a
 * distance of 60 gives 0.5.
 */
#include "engine/audio/ReverbZone.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

float ReverbZone::BlendAt(const Vector3& listener) const {
    const float d = Vector3::Distance(transform().position(), listener);
    if (d <= minDistance) return 1.0f;
    if (d >= maxDistance) return 0.0f;
    return std::clamp(1.0f - (d - minDistance) / std::max(1e-3f, maxDistance - minDistance), 0.0f, 1.0f);
}

}  // namespace engine
