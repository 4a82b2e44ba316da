/*
 * Passes on the draw list's screen size, raised to at least 1 pixel each way, so dividing by it is
 * defined.
 */
#include "engine/input/Screen.h"

#include <algorithm>

#include "engine/render/ScreenDrawList.h"

namespace engine {

int Screen::width() { return std::max(1, ScreenDrawList::screenWidth); }
int Screen::height() { return std::max(1, ScreenDrawList::screenHeight); }

}  // namespace engine
