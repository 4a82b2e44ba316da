/*
 * Restarts the fly-in's clip whenever the object is enabled and passes the clip's two coin events
 * on to HomeController as sounds.
 */
#include "game/menus/home/RewardFlyInSounds.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/menus/home/HomeController.h"
#include "game/resources/MenuSceneTexts.h"

namespace game {

void RewardFlyInSounds::OnEnable() {
    engine::Animator* animator = gameObject()->GetComponent<engine::Animator>();
    // An object without an animator, a controller or any states stays still.
    if (animator == nullptr || !animator->controller() || animator->controller()->states.empty()) return;
    animator->Play(animator->controller()->states.front().name, 0.0f);
}

// Returns true only for the two names handled here.
bool RewardFlyInSounds::OnMessage(std::string_view name) {
    if (name == MenuSceneTexts::kCoinSpawnEvent) {
        HomeController::GetInstance()->Play_CoinSpawnSFX();
        return true;
    }
    if (name == MenuSceneTexts::kCoinAddEvent) {
        HomeController::GetInstance()->Play_CoinAddSFX();
        return true;
    }
    return false;
}

}  // namespace game
