/*
 * Picks the listener by returning the first enabled one that the object search yields.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Object.h"

namespace engine {

AudioListener* AudioListener::current() {
    for (AudioListener* l : Object::FindObjectsOfType<AudioListener>())
        if (l->enabled()) return l;
    return nullptr;
}

}  // namespace engine
