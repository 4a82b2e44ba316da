#pragma once
// A reverb zone: while it is enabled on an active object and the listener is within
// `maxDistance` of it, every sound gets the reverb of an enclosed space (tunnels), fully within
// `minDistance` and fading out towards `maxDistance`. Switching it off (or its object) removes
// the reverb at once.
#include "engine/core/Component.h"

namespace engine {

class ReverbZone : public Component {
public:
    float minDistance = 10.0f;
    float maxDistance = 100000.0f;
    float decayTime = 2.2f;     // seconds
    float reverbLevel = 0.6f;   // 0..1, how loud the reverb is against the dry sound

    // 0..1: how much of the zone the listener at `listener` hears.
    float BlendAt(const struct Vector3& listener) const;
};

}  // namespace engine
