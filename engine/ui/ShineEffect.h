#pragma once
// A band of light that sweeps across the rectangle of its object, over `duration` seconds,
// lighting the graphics of the object and of everything below it. It is one band on the
// screen, so an icon inside a card is lit where the card's band crosses it. The band leans
// `rotation` degrees from upright ("/" for positive angles) and travels from the rectangle's
// first corner to its last, starting and ending just outside it.
//
// Play() starts a sweep from the start, whether or not one is running; a looping effect
// sweeps again after `loopDelay`, a single one stops at the end and shows nothing. Enabling
// the component plays it when `playOnEnable` is set; disabling it stops it. The sweep runs on
// game time, or on real time with `ignoreTimeScale`.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ScreenDrawList.h"

namespace engine {

class ShineEffect : public Component {
public:
    float duration = 1.0f;  // seconds of one sweep
    // The band's width, as a share of the distance it sweeps across.
    float width = 0.25f;
    float rotation = 20.0f;                      // degrees
    Color color{1.0f, 1.0f, 1.0f, 0.65f};        // alpha is the light's strength
    bool loop = false;
    float loopDelay = 1.0f;  // seconds between sweeps
    bool playOnEnable = false;
    bool ignoreTimeScale = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // How far the sweep has come, 0..1 (0 also while waiting between loops).
    float location() const { return location_; }

    // Writes the band as it lies on the screen now into `out`; false (and `out` without
    // shine) when no band shows: not playing, waiting between loops, or no rectangle.
    bool Band(ScreenEffect& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;  // into the current sweep
    float waiting_ = 0.0f;  // seconds left of the pause before the next sweep
    float location_ = 0.0f;
};

}  // namespace engine
