#pragma once
// Pictures of promoted games for the promotion's tests and for trying the feed by hand, drawn
// in code: a road running to the horizon under a sky, in one of two looks (0 a harbour at
// sunset, 1 a snowy summit by day).
#include <string>

namespace testsupport {

// PNG bytes of a picture `width` x `height` in look `theme`.
std::string PromoPicturePng(int width, int height, int theme);

}  // namespace testsupport
