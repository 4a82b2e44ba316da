#pragma once
// The UI as an engine module: pointer and key events, then the scroll views' glides and the
// controls' colour fades, in the Tweens phase, before the tweens; in the Render phase, after the draw list is cleared, the canvases
// are laid out for the screen and drawn, then the text overlay on top.
#include "engine/core/Module.h"

namespace engine {
Module& UIModule();
}
