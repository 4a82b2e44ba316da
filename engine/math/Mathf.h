/*
 * Stateless float helpers for clamping, interpolation, wrapping and stepping towards a target. The
 * larger ones are built from the small ones: the angle functions go through DeltaAngle to take the
 * short way round, and PingPong folds the result of Repeat. SmoothDamp alone carries state between
 * calls, in a velocity the caller owns.
 */
#pragma once
// Scalar helpers shared by the engine and the game.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step at 1, so adding it to an ordinary value changes
// nothing.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. The ends may be reversed: a = 10, b = 0, v =
// 2.5 gives -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target within the last step prevents overshoot. A negative maxDelta never
    // passes this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The Epsilon floor keeps it above zero,
    // so that 0 compares equal to 0 under the strict test.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Wraps an angle in degrees into (-180, 180].
inline float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference and stays within 360 either way, so one correction is
    // enough. From 350 to 10: -340 becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

inline float Abs(float v) { return std::fabs(v); }
inline float Min(float a, float b) { return a < b ? a : b; }
inline float Max(float a, float b) { return a > b ? a : b; }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
// As with the other int conversions here, the value must fit in an int, since the cast is
// undefined outside that range.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// v wrapped into [0, length).
inline float Repeat(float v, float length) {
    if (length == 0.0f) return 0.0f;
    // floor rounds down for negatives too, so Repeat(-1, 3) is -1 + 3 = 2. The clamp absorbs
    // rounding error at the ends.
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}
// v bounced back and forth over [0, length].
inline float PingPong(float v, float length) {
    // One period is there and back, hence twice the length. For length 3, v = 4 stays 4 and folds
    // to 3 - |4 - 3| = 2.
    const float t = Repeat(v, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The step aims at current + d, not at target, so the result is not wrapped: 350 towards 30 by
    // 15 gives 365.
    return MoveTowards(current, current + d, maxDelta);
}
// Critically damped spring towards target; velocity is carried between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = 1e30f) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), the spring's decay over this step; x = 1 gives about
    // 0.368.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the goal is what limits the speed; the goal below is then a point
    // nearer than the target.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = goal + (change + temp) * e;
    // On passing the target the motion ends there. out is assigned first, so the velocity becomes
    // zero.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = deltaTime > 0.0f ? (out - target) / deltaTime : 0.0f;
    }
    return out;
}

}  // namespace engine::Mathf
