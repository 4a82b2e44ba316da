#pragma once
// A tween: something that changes over time, driven by the tween module once per frame (game
// time, or real time when it ignores the time scale). A single value tween is a Tweener; a
// Sequence lines several up.
//
// Timeline: an optional delay, then `duration` per loop, for `loops` loops (-1: without end),
// each loop starting over (Restart) or running back (Yoyo). The ease shapes each loop. The
// tween starts (its start value is read, OnStart runs) when the delay is over; OnUpdate runs
// after every step, OnStepComplete after each loop, OnComplete at the end; then, with
// auto-kill (the default), the tween is killed (OnKill) and forgotten. A tween whose target
// has been destroyed is killed without touching it.
//
// Tweens are made by the functions of Tweens (Tweens.h) and held by the tween manager; keep
// the shared pointer to control one later. Setters return the tween, so they chain.
#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/Easing.h"

namespace engine {

class EngineObject;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time (runs while the time scale is 0).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    Tween& SetAutoKill(bool autoKill);
    // The end value is an amount added to the start value.
    Tween& SetRelative(bool relative = true);
    // What Tweens::Kill(target) finds this tween by; an engine object also stops the tween when
    // it is destroyed.
    Tween& SetTarget(const EngineObject* target);
    Tween& SetTargetId(const void* id);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    void Play();
    void Pause();
    // Back to the beginning (the delay included unless told otherwise) and playing.
    void Restart(bool includeDelay = true);
    // Jumps to the end (finite loops only), with the callbacks of the end.
    void Complete();
    // Stops for good; with `complete` it jumps to the end first.
    void Kill(bool complete = false);

    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return nested_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // Length of all loops without the delay (infinite for endless loops).
    float FullDuration() const;
    // Time into the loops (the delay not counted).
    float Elapsed() const { return position_; }
    int CompletedLoops() const { return completedLoops_; }
    const void* targetId() const { return targetId_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    Ease ease() const { return ease_; }

protected:
    explicit Tween(float duration);
    // Reads the start values (when the tween starts, after its delay).
    virtual void Startup() {}
    // Puts the target at eased progress `e` of loop `loop`.
    virtual void Apply(float e, int loop) = 0;
    virtual bool TargetGone() const;
    void SetDuration(float d) { duration_ = d; }
    bool relative() const { return relative_; }
    // Moves to a time into the loops; the tween must have started.
    void GoTo(float position);
    // Starts the tween if it has not started: start values, OnStart.
    void EnsureStarted();
    // Back to time 0 with start values applied (for restarts).
    virtual void Rewind();

private:
    friend class TweenManager;
    friend class Sequence;
    // One frame of time for a tween the manager drives.
    void Advance(float dt);
    static void Call(const Callback& cb);

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    bool relative_ = false;
    const void* targetId_ = nullptr;
    std::weak_ptr<char> targetAlive_;
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool nested_ = false;
    float delayElapsed_ = 0.0f;
    float position_ = 0.0f;
    int completedLoops_ = 0;
};

}  // namespace engine
