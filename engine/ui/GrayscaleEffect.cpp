#include "engine/ui/GrayscaleEffect.h"

#include "engine/math/Mathf.h"

namespace engine {

float GrayscaleEffect::EffectiveStrength() const {
    if (!enabled() || isDestroyRequested()) return 0.0f;
    // NaN reads as no effect.
    return strength > 0.0f ? Mathf::Clamp01(strength) : 0.0f;
}

}  // namespace engine
