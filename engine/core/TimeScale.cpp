/*
 * Hands out rising hold ids and keeps them in a packed array, with a bare count for those that
 * don't fit.
 */
#include "engine/core/TimeScale.h"

namespace engine {

int TimeScale::Hold() {
    const int id = ++nextId_;
    if (listed_ < kMaxHolds) {
        holds_[listed_++] = id;
    } else {
        ++beyondList_;
    }
    return id;
}

void TimeScale::Release(int id) {
    if (id <= 0 || id > nextId_) return;
    for (int i = 0; i < listed_; ++i) {
        if (holds_[i] != id) continue;
        holds_[i] = holds_[--listed_];  // the list stays packed
        holds_[listed_] = 0;
        return;
    }
    if (beyondList_ > 0) --beyondList_;
}

// nextId_ runs on, so an id from before the reset never equals a later one.
void TimeScale::Reset() {
    underneath_ = 1.0f;
    holds_.fill(0);
    listed_ = 0;
    beyondList_ = 0;
}

}  // namespace engine
