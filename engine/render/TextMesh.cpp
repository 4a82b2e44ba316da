/*
 * Places a block of text around its object's origin, scaled so that one line is characterSize
 * high.
 */
#include "engine/render/TextMesh.h"

namespace engine {

TextRect TextMesh::LocalRect(int pixelWidth, int pixelHeight, int lineHeight) const {
    if (pixelWidth <= 0 || pixelHeight <= 0 || lineHeight <= 0) return {};
    const float unit = characterSize / static_cast<float>(lineHeight);
    const float w = static_cast<float>(pixelWidth) * unit, h = static_cast<float>(pixelHeight) * unit;
    const int a = static_cast<int>(anchor);
    // Relies on the enumerators running row by row: MiddleRight is 5, which gives column 2 and row
    // 1.
    const int column = a % 3, row = a / 3;  // column: left, centre, right; row: upper, middle, lower
    const float x0 = column == 0 ? 0.0f : column == 1 ? -w * 0.5f : -w;
    const float y0 = row == 0 ? -h : row == 1 ? -h * 0.5f : 0.0f;
    return {{x0, y0}, {x0 + w, y0 + h}};
}

}  // namespace engine
