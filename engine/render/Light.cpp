/*
 * Finds the scene's lights and drops the disabled ones, keeping the order of the search.
 */
#include "engine/render/Light.h"

#include "engine/core/Object.h"

namespace engine {

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> lights = Object::FindObjectsOfType<Light>();
    std::erase_if(lights, [](Light* l) { return !l->enabled(); });
    return lights;
}

}  // namespace engine
