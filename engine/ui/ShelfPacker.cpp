/*
 * Fills the page in rows from y 0 up; a row is as tall as its tallest entry.
 */
#include "engine/ui/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<ShelfPacker::Place> ShelfPacker::Insert(int w, int h) {
    const int pw = w + 2 * padding_, ph = h + 2 * padding_;
    if (w <= 0 || h <= 0 || pw > width_ || ph > height_) return std::nullopt;
    // The row is closed for good, even when the insert then fails for lack of height.
    if (cursorX_ + pw > width_) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + ph > height_) return std::nullopt;
    const Place place{cursorX_ + padding_, shelfY_ + padding_};
    cursorX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return place;
}

}  // namespace engine
