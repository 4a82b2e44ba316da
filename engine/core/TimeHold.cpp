/*
 * Ties a hold's id to the lifetime of one object; id 0 means none.
 */
#include "engine/core/TimeHold.h"

#include "engine/core/Time.h"

namespace engine {

TimeHold TimeHold::Take() { return TimeHold(Time::timeScale.Hold()); }

TimeHold& TimeHold::operator=(TimeHold&& other) noexcept {
    if (this != &other) {
        // The hold kept so far goes back first; overwriting its id would leave the scale frozen.
        Release();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void TimeHold::Release() {
    if (id_ == 0) return;
    Time::timeScale.Release(id_);
    id_ = 0;
}

}  // namespace engine
