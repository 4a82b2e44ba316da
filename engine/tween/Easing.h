#pragma once
// The standard easing curves: progress t (0..1) in, eased progress out. Every curve gives 0 at
// t = 0 and 1 at t = 1; back and elastic curves overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    // Overshoot of the back curves.
    static constexpr float kBackOvershoot = 1.70158f;
};

}  // namespace engine
