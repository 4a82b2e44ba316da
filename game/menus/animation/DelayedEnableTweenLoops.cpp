/*
 * Start switches both targets off and leaves a routine to switch them on again; either reference
 * may be empty.
 */
#include "game/menus/animation/DelayedEnableTweenLoops.h"

#include "game/menus/animation/TweenLoopInterval.h"

namespace game {

void DelayedEnableTweenLoops::Start() {
    if (TweenLoopInterval* repeat = component.Get()) repeat->SetEnabled(false);
    if (engine::TweenAnimation* tween = loopingTween.Get()) tween->isActive = false;
    StartRoutine(EnableLater());
}

engine::Routine DelayedEnableTweenLoops::EnableLater() {
    co_await engine::WaitForSeconds{delay + kExtraDelay};
    // Both references are looked up again after the wait, since their objects may have been
    // destroyed meanwhile.
    if (TweenLoopInterval* repeat = component.Get()) repeat->SetEnabled(true);
    if (engine::TweenAnimation* tween = loopingTween.Get()) tween->isActive = true;
}

}  // namespace game
