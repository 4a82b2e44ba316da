#include "game/ride/input/ControlButtonAnimation.h"

#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

struct Slide {
    engine::Ref<engine::RectTransform> ControlButtonAnimation::*rect;
    // Off screen: moved by this much from its place (absolute: placed at this x).
    float offset;
    bool absolute;
    // In place: back by the offset (absolute: to this x).
    float inPlace;
    float delay;
};

// Horn and light wait at x -500 and come to 92 and 192; the look buttons wait 300 to the left,
// the wheelie and nitro buttons 500 to the right. Each slides in 0.05 s after the one before.
constexpr Slide kSlides[] = {
    {&ControlButtonAnimation::hornRect, -500.0f, true, 92.0f, 0.05f},
    {&ControlButtonAnimation::lightRect, -500.0f, true, 192.0f, 0.1f},
    {&ControlButtonAnimation::lookLeftRect, -300.0f, false, 300.0f, 0.15f},
    {&ControlButtonAnimation::lookRightRect, -300.0f, false, 300.0f, 0.2f},
    {&ControlButtonAnimation::wheelsUpRect, 500.0f, false, -500.0f, 0.25f},
    {&ControlButtonAnimation::nitroButtonRect, 500.0f, false, -500.0f, 0.3f},
};

constexpr float kSlideSeconds = 0.4f;

}  // namespace

// The intro may come before the first frame (the controls are shown and flown in at once); then
// the buttons are off screen already and must not move further.
void ControlButtonAnimation::Start() {
    if (!buttonsOffScreen) MoveOffScreen();
}

void ControlButtonAnimation::MoveOffScreen() {
    for (const Slide& s : kSlides) {
        engine::RectTransform* rect = (this->*s.rect).Get();
        if (!rect) continue;
        rect->SetAnchoredPositionX(s.absolute ? s.offset : rect->anchoredPosition().x + s.offset);
    }
    buttonsOffScreen = true;
}

void ControlButtonAnimation::PlayButtonsIntro() {
    if (!buttonsOffScreen) MoveOffScreen();
    for (const Slide& s : kSlides) {
        engine::RectTransform* rect = (this->*s.rect).Get();
        if (!rect) continue;
        const float x = s.absolute ? s.inPlace : rect->anchoredPosition().x + s.inPlace;
        engine::Tweens::AnchorPosX(rect, x, kSlideSeconds)->SetEase(engine::Ease::OutBack).SetDelay(s.delay);
    }
}

}  // namespace game
