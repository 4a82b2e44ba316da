#pragma once
// Frame time, game time and real time. The frame loop (Engine::Frame) writes these; game code
// reads them and writes only `timeScale`, `fixedDeltaTime`, `maximumDeltaTime` and
// `maxFixedStepsPerFrame`.
#include "engine/core/TimeScale.h"

namespace engine {

struct Time {
    // Scaling of game time. 0 stops game time; very small scales (1e-7, used for pausing) keep
    // the frame loop running while game-time waits and fixed steps effectively stop.
    // Negative or non-finite values are treated as 0. What freezes the game whatever it set takes
    // a hold instead (TimeHold): the scale reads 0 while any is held.
    static inline TimeScale timeScale{1.0f};

    // Game-time step of this frame: min(real frame time, maximumDeltaTime) × timeScale.
    // Inside FixedUpdate it reads fixedDeltaTime, as game code expects.
    static inline float deltaTime = 0.0f;
    // Real time of this frame, unscaled and uncapped.
    static inline float unscaledDeltaTime = 0.0f;
    // Accumulated game time and unscaled time at the start of this frame.
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    // Real seconds since start-up (advances with the real frame time the driver reports).
    static inline float realtimeSinceStartup = 0.0f;
    // The same clocks in double precision (what timed waits compare against).
    static inline double timeAsDouble = 0.0;
    static inline double realtimeAsDouble = 0.0;

    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.0f;
    // Longest frame time that game time and physics take from one frame.
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Fixed steps run per frame at most; time beyond them is dropped.
    static inline int maxFixedStepsPerFrame = 17;

    // Fixed steps run since start-up, and in this frame.
    static inline long long fixedStepCount = 0;
    static inline int fixedStepsThisFrame = 0;
    // How far game time is between the last fixed step and the next, 0..1 (for drawing bodies
    // that move in fixed steps smoothly between them).
    static inline float interpolationAlpha = 0.0f;

    // Frames started since start-up (the first frame is 1).
    static inline int frameCount = 0;
    // True while FixedUpdate (and the physics step after it) runs.
    static inline bool inFixedTimeStep = false;

    static void Reset();
};

namespace detail {
// Whether a clock reading `now` has reached `until`. Frame times are floats (0.1 s is
// 0.100000001..., 0.02 s is 0.0199999995...), so summed frame times land a hair off the exact
// sum; a time counts as reached within a few microseconds of it, so that three frames of 0.1 s
// reach 0.3 s on the third frame, not the fourth. NaN counts as reached.
bool TimeReached(double now, double until);
}  // namespace detail

}  // namespace engine
