#pragma once
// Places rectangles into a fixed-size page row by row (shelves). Used by the glyph atlases and
// the code-made sprite atlas; neither ever frees a place, so shelves are all they need.
#include <optional>

namespace engine {

class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding = 1) : width_(width), height_(height), padding_(padding) {}

    struct Place {
        int x, y;
    };
    // A free place for a w x h rectangle (padding kept around it), or nothing when the page is full.
    std::optional<Place> Insert(int w, int h);
    void Clear() { shelfY_ = shelfHeight_ = cursorX_ = 0; }

private:
    int width_, height_, padding_;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace engine
