/*
 * Each enable starts a timed hide, and the kept handle lets a disable cancel it.
 */
#include "game/menus/animation/DisableSelf.h"

#include "engine/core/Object.h"

namespace game {

void DisableSelf::OnEnable() { wait_ = StartRoutine(HideLater()); }

void DisableSelf::OnDisable() {
    if (wait_) StopRoutine(wait_);
    wait_ = {};
}

engine::Routine DisableSelf::HideLater() {
    co_await engine::WaitForSecondsRealtime{kShownSeconds};
    // Cleared before the object is hidden, so that the resulting OnDisable does not try to stop
    // this very routine.
    wait_ = {};
    gameObject()->SetActive(false);
}

}  // namespace game
