/*
 * Puts the shared clocks and step settings back to their start values, and compares clock times
 * with a little slack.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void Time::Reset() {
    timeScale.Reset();
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    realtimeSinceStartup = 0.0f;
    timeAsDouble = 0.0;
    realtimeAsDouble = 0.0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    maxFixedStepsPerFrame = 17;
    fixedStepCount = 0;
    fixedStepsThisFrame = 0;
    interpolationAlpha = 0.0f;
    frameCount = 0;
    inFixedTimeStep = false;
}

bool detail::TimeReached(double now, double until) {
    if (std::isnan(until)) return true;
    // The slack grows with the time waited for, as rounding in the float sums does: about 1.03e-6
    // at 0.3 s, 1.1e-5 at 100 s.
    const double tolerance = 1e-6 + 1e-7 * std::fabs(until);
    return now + tolerance >= until;
}

}  // namespace engine
