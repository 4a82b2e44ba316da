/*
 * Runs the clock and life of one tween. Advance uses up the delay, starts the tween on first use
 * and hands the new position to GoTo, which works out loop and progress, eases it, calls Apply and
 * then the callbacks. Complete and Sequence enter at GoTo without Advance. Callbacks may call back
 * into the tween, so flags such as started_ and active_ change before they run.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Frame times are floats, so summed steps land a hair off the exact sum: a tween counts as at
// its end (or past its delay) within a few microseconds of it, so that ten frames of 0.1 s
// finish a one-second tween on the tenth frame, not the eleventh.
float Tolerance(float t) { return 1e-5f + 1e-6f * std::fabs(t); }
}  // namespace

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f), ease_(TweenManager::defaultEase) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, endless; 0 becomes a single run.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}
Tween& Tween::SetTarget(const EngineObject* target) {
    targetId_ = target;
    // Kept apart from the token, because an empty weak_ptr also counts as expired: without this
    // flag a tween with no target would look like one whose target is gone.
    hasTarget_ = target != nullptr;
    targetAlive_ = target ? target->AliveToken() : std::weak_ptr<char>{};
    return *this;
}
// Changes the id only; the check for a living target still follows the last SetTarget.
Tween& Tween::SetTargetId(const void* id) {
    targetId_ = id;
    return *this;
}
Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    onStepComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}

// An exception stops here, so the caller still finishes its own steps, such as the automatic kill
// after onComplete_.
void Tween::Call(const Callback& cb) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        Log::Exception(std::string("A tween callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("A tween callback threw");
    }
}

bool Tween::TargetGone() const { return hasTarget_ && targetAlive_.expired(); }

float Tween::FullDuration() const {
    // Infinity rather than a negative product, so no position ever reaches the end.
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

void Tween::Play() {
    if (active_ && !complete_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

void Tween::EnsureStarted() {
    if (started_) return;
    // Set first, so a start callback that comes back here does not start the tween twice. Restart
    // leaves it set: Startup and onStart_ run once in a tween's life.
    started_ = true;
    Startup();
    Call(onStart_);
}

void Tween::Rewind() {
    // A tween that never started has applied nothing, so there is nothing to put back.
    if (started_ && !TargetGone()) Apply(Easing::Evaluate(ease_, 0.0f), 0);
    position_ = 0.0f;
    completedLoops_ = 0;
}

void Tween::Restart(bool includeDelay) {
    if (!active_) return;
    Rewind();
    complete_ = false;
    // Counting the delay as already elapsed makes Advance skip it.
    delayElapsed_ = includeDelay ? 0.0f : delay_;
    playing_ = true;
}

void Tween::Complete() {
    // An endless tween has no end to jump to.
    if (!active_ || complete_ || loops_ < 0) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    delayElapsed_ = delay_;
    EnsureStarted();
    GoTo(FullDuration());
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) Complete();
    // Complete may already have killed the tween through autoKill_; without this second check
    // onKill_ would run twice.
    if (!active_) return;
    active_ = false;
    playing_ = false;
    Call(onKill_);
}

void Tween::Advance(float dt) {
    if (!active_ || !playing_ || complete_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_ - Tolerance(delay_)) return;
        // The part of the frame beyond the delay goes to the tween: with a delay of 0.5, 0.4
        // elapsed and a frame of 0.2, it moves by 0.1. Within the tolerance this can be slightly
        // negative, which GoTo clamps.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    EnsureStarted();
    if (!active_) return;  // killed by its start callback
    GoTo(position_ + dt);
}

void Tween::GoTo(float position) {
    const float full = FullDuration();
    const bool done = loops_ >= 0 && position >= full - Tolerance(full);
    position_ = done ? full : std::max(0.0f, position);
    int loop = 0;
    float t = 1.0f;
    if (duration_ > 0.0f) {
        const int passed = static_cast<int>(std::floor(position_ / duration_));
        // With duration 2 and 3 loops, position 5 is loop 2 at t = 0.5. At the end, 6 / 2 would
        // name a loop 3 that does not exist, so the last loop is taken with t = 1.
        loop = done ? loops_ - 1 : passed;
        t = done ? 1.0f : (position_ - static_cast<float>(passed) * duration_) / duration_;
    } else {
        loop = done ? std::max(loops_, 1) - 1 : 0;
    }
    // Odd yoyo loops run backwards, so a yoyo of two loops finishes at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    const int prevLoops = completedLoops_;
    completedLoops_ = done ? std::max(loops_, 1) : loop;
    if (!TargetGone()) Apply(Easing::Evaluate(ease_, t), loop);
    // Moving backwards lowers the count and calls nothing.
    if (completedLoops_ > prevLoops) Call(onStepComplete_);
    Call(onUpdate_);
    if (done && !complete_) {
        complete_ = true;
        playing_ = false;
        Call(onComplete_);
        // A nested tween stays active, because its sequence may rewind it for another loop.
        if (autoKill_ && !nested_) Kill();
    }
}

}  // namespace engine
