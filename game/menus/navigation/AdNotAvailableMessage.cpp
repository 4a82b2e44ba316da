/*
 * Each enable starts a new routine, which ends by switching off the object it runs on.
 */
#include "game/menus/navigation/AdNotAvailableMessage.h"

#include "engine/core/Object.h"

namespace game {

void AdNotAvailableMessage::OnEnable() { StartRoutine(HideRoutine()); }

engine::Routine AdNotAvailableMessage::HideRoutine() {
    co_await engine::WaitForSecondsRealtime{kShownSeconds};
    gameObject()->SetActive(false);
}

}  // namespace game
