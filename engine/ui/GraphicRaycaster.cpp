/*
 * Checks the canvas's own object only; a missing or disabled raycaster gives false.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool GraphicRaycaster::On(const Canvas& canvas) {
    const auto* r = canvas.gameObject()->GetComponent<GraphicRaycaster>();
    return r != nullptr && r->enabled();
}

}  // namespace engine
