#pragma once
// Holds every running tween and advances them once per frame (the tween module, in the Tweens
// phase): game-time tweens by the frame's deltaTime, the others by its unscaled time. A tween
// made during this advance first moves in the next frame. Killed tweens are let go after the
// advance; tweens inside a sequence are moved by their sequence only.
#include <memory>
#include <vector>

#include "engine/tween/Easing.h"

namespace engine {

class Tween;

class TweenManager {
public:
    static inline Ease defaultEase = Ease::OutQuad;

    static void Add(std::shared_ptr<Tween> tween);
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Kills the tweens (not those inside sequences) with this target; returns how many.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    // Tweens still active and not inside a sequence.
    static int ActiveCount();
    // Forgets every tween without calling anything (engine reset).
    static void Reset();
};

}  // namespace engine
