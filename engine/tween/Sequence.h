#pragma once
// Tweens, pauses and callbacks on one timeline. Append puts a tween after everything so far,
// Join starts it with the last one appended, Insert puts it at a time; intervals add a pause;
// callbacks run when the timeline passes their time going forwards. A tween in a sequence is
// moved by the sequence only (its delay counts as part of its place, endless loops as one),
// and a sequence loops, restarts, pauses and is killed as a whole. A tween in a sequence whose
// target is gone is skipped; the rest of the sequence goes on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float at, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);

protected:
    void Apply(float e, int loop) override;
    bool TargetGone() const override { return false; }
    void Rewind() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };
    static float SpanOf(const Tween& t);
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Grow();
    void RewindTweens();
    // Moves every tween and passes every callback between the last time and this one.
    void RunTo(float time);
    std::vector<Item> items_;
    float lastAppendStart_ = 0.0f;
    float end_ = 0.0f;
    float lastTime_ = -1.0f;  // time of the last step in its loop; below 0 before the first
    int lastLoop_ = 0;
};

}  // namespace engine
