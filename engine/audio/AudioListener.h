#pragma once
// The listener: where sound is heard from (the object of the first enabled listener, usually
// the main camera, so it follows the camera) and a master volume over every source.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    // Master volume 0..1 (values above 1 do not amplify).
    static inline float volume = 1.0f;
    static void Reset() { volume = 1.0f; }
    // The first enabled listener on an active object, or null.
    static AudioListener* current();
};

}  // namespace engine
