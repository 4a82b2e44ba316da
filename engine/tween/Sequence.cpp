/*
 * Plays a list of tweens and callbacks sorted by start time, as a Tween whose duration is the end
 * of that list. The base class works out loop and progress, Apply turns them into a time on the
 * list, and RunTo sets each child to its place at that time instead of adding frame times. Items
 * can be added only until the sequence starts; tweens pass through Adopt first, and Grow then
 * restores order and length.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Linear replaces the default ease, which would otherwise warp the time of the whole list.
Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

float Sequence::SpanOf(const Tween& t) { return t.delay_ + t.FullDuration(); }

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->nested_ || !tween->active_ || started_) {
        Log::Warning("A tween was not added to a sequence: it is missing, already in one, killed, or the sequence has started");
        return false;
    }
    // nested_ keeps GoTo from killing the child at its end, so later loops can run it again; with
    // playing_ off, Advance leaves it alone.
    tween->nested_ = true;
    tween->playing_ = false;
    // Endless loops count as one inside a sequence.
    if (tween->loops_ < 0) tween->loops_ = 1;
    return true;
}

void Sequence::Grow() {
    // Stable, so items with the same start run in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    end_ = 0.0f;
    for (const Item& i : items_) end_ = std::max(end_, i.start + (i.tween ? SpanOf(*i.tween) : 0.0f));
    SetDuration(end_);
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return *this;
    // Remembered for Join: after appending tweens of 1 s and 2 s, the second starts at 1, a joined
    // one does too, and end_ is 3.
    lastAppendStart_ = end_;
    items_.push_back({end_, tween, {}});
    Grow();
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return *this;
    items_.push_back({lastAppendStart_, tween, {}});
    Grow();
    return *this;
}

Sequence& Sequence::Insert(float at, const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return *this;
    lastAppendStart_ = std::max(0.0f, at);
    items_.push_back({lastAppendStart_, tween, {}});
    Grow();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (started_ || !(seconds > 0.0f)) return *this;
    lastAppendStart_ = end_;
    end_ += seconds;
    SetDuration(end_);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (started_ || !(seconds > 0.0f)) return *this;
    for (Item& i : items_) i.start += seconds;
    // Shifted along with the items, so a later Join still starts beside the same tween.
    lastAppendStart_ += seconds;
    end_ += seconds;
    SetDuration(end_);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    if (started_) return *this;
    items_.push_back({end_, nullptr, std::move(cb)});
    Grow();
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    if (started_) return *this;
    items_.push_back({std::max(0.0f, at), nullptr, std::move(cb)});
    Grow();
    return *this;
}

// Puts the children back directly rather than through Apply, so no callback item runs on the way.
void Sequence::Rewind() {
    RewindTweens();
    lastTime_ = -1.0f;
    lastLoop_ = 0;
    position_ = 0.0f;
    completedLoops_ = 0;
}

void Sequence::RewindTweens() {
    // Last to first: where two tweens move the same value, the earlier one writes its start last
    // and wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Tween* t = it->tween.get();
        if (t == nullptr || !t->started_ || !t->active_) continue;
        t->complete_ = false;
        if (!t->TargetGone()) t->GoTo(0.0f);
    }
}

void Sequence::Apply(float e, int loop) {
    if (loop != lastLoop_) {
        // Finish the loop that ended first (its last tweens and callbacks), then, when the
        // sequence restarts, put its tweens back so the next loop runs them again.
        const bool wasBackwards = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        // With end_ = 2, a step from 1.9 to 2.1 in a restarting sequence runs to 2, rewinds, then
        // runs to 0.1. An odd yoyo loop ends at 0 instead.
        RunTo(wasBackwards ? 0.0f : end_);
        if (loopType_ == LoopType::Restart) {
            RewindTweens();
            lastTime_ = -1.0f;
        }
        lastLoop_ = loop;
    }
    RunTo(e * end_);
}

void Sequence::RunTo(float time) {
    const bool forward = time >= lastTime_;
    auto step = [&](Item& item) {
        if (!item.tween) {
            // The last time is excluded and the new one included, so a callback at 1.0 runs once
            // when steps land on 1.0. Starting from -1 lets one at 0 run too.
            if (forward && item.callback && lastTime_ < item.start && item.start <= time) Call(item.callback);
            return;
        }
        Tween& t = *item.tween;
        if (!t.active_ || t.TargetGone()) return;
        const float local = time - item.start - t.delay_;
        // A tween not reached yet stays unstarted, so its Startup runs after earlier items have
        // moved.
        if (local < 0.0f && !t.started_) return;
        const float full = t.FullDuration();
        const float at = std::clamp(local, 0.0f, full);
        // Applying a finished tween again would overwrite a later one on the same value and repeat
        // its update callback.
        if (forward && t.complete_ && at >= full) return;
        t.EnsureStarted();
        if (at < full) t.complete_ = false;
        t.GoTo(at);
    };
    if (forward) {
        for (Item& item : items_) step(item);
    } else {
        // Going back, the earlier tween must have the last word, as in RewindTweens.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) step(*it);
    }
    lastTime_ = time;
}

}  // namespace engine
