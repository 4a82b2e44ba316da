/*
 * Runs a timer that alternates between sweeping and pausing, and turns its progress into a band
 * when asked. Update moves location_ from 0 towards 1; Band reads that state without changing it,
 * projecting the rectangle's corners on the band's normal to find where the sweep starts and ends.
 */
#include "engine/ui/ShineEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ShineEffect::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    waiting_ = 0.0f;
    location_ = 0.0f;
}

void ShineEffect::Stop() {
    playing_ = false;
    elapsed_ = 0.0f;
    waiting_ = 0.0f;
    location_ = 0.0f;
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ShineEffect::OnDisable() { Stop(); }

void ShineEffect::Update() {
    if (!playing_) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    if (waiting_ > 0.0f) {
        // With 0.01 s left to wait and a frame of 0.016 s, waiting_ becomes -0.006, so the new
        // sweep starts 0.006 s in.
        waiting_ -= dt;
        if (waiting_ > 0.0f) return;
        // What is left of the frame goes into the new sweep.
        dt = -waiting_;
        waiting_ = 0.0f;
        elapsed_ = 0.0f;
    }
    elapsed_ += dt;
    // A zero, negative or NaN duration makes a sweep that ends in its first frame.
    const float length = duration > 0.0f ? duration : 0.0f;
    if (length > 0.0f && elapsed_ < length) {
        location_ = elapsed_ / length;
        return;
    }
    location_ = 0.0f;
    if (!loop) {
        playing_ = false;
        return;
    }
    elapsed_ = 0.0f;
    // Without a pause the next sweep starts with the next frame.
    waiting_ = std::isfinite(loopDelay) ? std::max(loopDelay, 0.0f) : 0.0f;
}

bool ShineEffect::Band(ScreenEffect& out) const {
    out.shine = false;
    if (!playing_ || waiting_ > 0.0f || !enabled() || !(color.a > 0.0f)) return false;
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (rt == nullptr) return false;
    const float a = (std::isfinite(rotation) ? rotation : 0.0f) * Mathf::Deg2Rad;
    const Vector2 normal{std::cos(a), -std::sin(a)};
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float lo = 1e30f, hi = -1e30f;
    for (const Vector3& c : corners) {
        const float d = c.x * normal.x + c.y * normal.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    if (!(hi > lo)) return false;
    // An upright band on a rectangle from x 0 to 200 with width 0.25 gets a half width of 25 and
    // travels from -25 to 225. The minimum of 0.5 keeps a very narrow band from vanishing.
    const float half = std::max(0.5f, Mathf::Clamp01(std::isfinite(width) ? width : 0.0f) * (hi - lo) * 0.5f);
    out.shine = true;
    out.shineNormal = normal;
    out.shineHalfWidth = half;
    out.shineOffset = Mathf::LerpUnclamped(lo - half, hi + half, location_);
    out.shineColor = color;
    return true;
}

}  // namespace engine
