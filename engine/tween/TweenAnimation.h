#pragma once
// A tween set up on a scene object as data: what it animates on its own object (anchored
// position, local position, scale, local rotation, opacity or colour), to what, how long, the
// ease, delay, loops, relative or not, game or real time. It builds its tween on its first
// frame (playing with `autoPlay`, else paused), and can be played, paused, restarted and
// killed; `onEnable`/`onDisable` say what showing and hiding the object does to it. With
// `isActive` off it builds nothing. The tween dies with the component.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RuntimeOnly.h"

namespace engine {

class TweenAnimation : public Component {
public:
    enum class Kind { AnchorPos, LocalMove, Scale, LocalRotate, Fade, Color };
    enum class EnableAction { None, Play, Restart };
    enum class DisableAction { None, Pause, Kill };

    Kind kind = Kind::AnchorPos;
    // Positions, scale, Euler angles (AnchorPos uses x and y); Fade uses `endAlpha`; Color `endColor`.
    Vector3 endValue{};
    float endAlpha = 0.0f;
    engine::Color endColor = engine::Color::White();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool isActive = true;
    EnableAction onEnable = EnableAction::None;
    DisableAction onDisable = DisableAction::None;

    // Builds the tween now (replacing one built before); null when inactive or the object has
    // nothing of that kind to animate.
    std::shared_ptr<Tween> CreateTween();
    std::shared_ptr<Tween> tween() const { return tween_.value; }
    void Play();
    void Pause();
    void Restart();
    void Kill();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Tween> Build();
    // The tween built from this data (a copy of the component builds its own).
    RuntimeOnly<std::shared_ptr<Tween>> tween_;
};

}  // namespace engine
