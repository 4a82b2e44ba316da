/*
 * Gives each eased value from one switch: most families are written once as an "in" curve, and the
 * In, Out and InOut templates derive the three variants from it. Evaluate settles both ends first,
 * so the curves are evaluated only for t between 0 and 1. Nothing is stored between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kPi = Mathf::PI;

// Four parabolas of equal steepness, shifted so that they meet at height 1. At t = 1/2.75 the
// first gives 7.5625 / 2.75² = 1, and the second starts there with 0.25 + 0.75 = 1, then dips to
// 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out from the "in" curve.
template <class F>
float In(F f, float t) { return f(t); }
// The curve turned half round: Out(Quad, 0.25) = 1 - 0.75² = 0.4375.
template <class F>
float Out(F f, float t) { return 1.0f - f(1.0f - t); }
template <class F>
float InOut(F f, float t) { return t < 0.5f ? f(2.0f * t) * 0.5f : 1.0f - f(2.0f - 2.0f * t) * 0.5f; }

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
// The power alone gives 2^-10, about 0.001, at t = 0, so that point is pinned to 0.
float Expo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
// Negative while t is below 1.70158 / 2.70158, about 0.63: this is the pull back before the move.
float Back(float t) { return t * t * ((Easing::kBackOvershoot + 1.0f) * t - Easing::kBackOvershoot); }
float Elastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    // The quarter-period shift makes the sine -1 at t = 1, so the curve arrives at exactly 1 while
    // the power lets the swings grow towards it.
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - period / 4.0f) * (2.0f * kPi) / period);
}
float Bounce(float t) { return 1.0f - OutBounce(1.0f - t); }

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return In(Quad, t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return In(Cubic, t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return In(Quart, t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return In(Quint, t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InSine: return In(Sine, t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InExpo: return In(Expo, t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return In(Circ, t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InBack: return In(Back, t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::InElastic: return In(Elastic, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(Elastic, t);
        case Ease::InBounce: return Bounce(t);
        // Bounce is the one family written as its "out" curve, so it is called directly rather
        // than mirrored twice.
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(Bounce, t);
    }
    // Reached only by a value that is none of the enumerators; it moves linearly.
    return t;
}

}  // namespace engine
