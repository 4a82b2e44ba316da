#pragma once
// A tween of one value through a getter and a setter: floats, whole numbers (rounded),
// vectors, colours, rotations (the shortest way). The start value is read when the tween
// starts, unless SetFrom gave one.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tweenvalue {
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return a + b; }
inline Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline int Lerp(int a, int b, float t) {
    return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * static_cast<double>(t)));
}
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
// Spherical, the short way, and not clamped (back and elastic eases overshoot).
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
}  // namespace tweenvalue

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

    // Starts from this value instead of the current one.
    Tweener& SetFrom(T from) {
        from_ = std::move(from);
        hasFrom_ = true;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return target_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : getter_();
        target_ = relative() ? tweenvalue::Add(start_, end_) : end_;
    }
    void Apply(float e, int) override { setter_(tweenvalue::Lerp(start_, target_, e)); }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    bool hasFrom_ = false;
    T start_{};
    T target_{};
};

}  // namespace engine
