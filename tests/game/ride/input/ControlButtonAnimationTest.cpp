// The ride buttons' fly-in: off screen from the first frame, then each slides to its place.
#include "game/ride/input/ControlButtonAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;

// Holds a panel with six buttons and the animation that moves them. The panel is left inactive by
// SetUp, and each test decides when to switch it on and when to ask for the intro.
class ControlButtonAnimationTest : public testsupport::BikeFixture {
protected:
    // The buttons at their places in the layout; the animation on an inactive panel, as the ride
    // shows its controls only once the countdown is over.
    void SetUp() override {
        BikeFixture::SetUp();
        engine::RectTransform* canvas = engine::RectTransform::Create("Controls");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        panel = engine::RectTransform::Create("Panel", canvas);
        // The panel goes off before the animation is added, and the buttons are placed while it is
        // off. When a test switches it on, the final layout is already there to be read.
        panel->gameObject()->SetActive(false);
        anim = panel->gameObject()->AddComponent<ControlButtonAnimation>();
        // The field comes in by reference, so the lambda fills the animation's own member with the
        // new button.
        auto make = [this](engine::Ref<engine::RectTransform>& field, float x) {
            engine::RectTransform* r = engine::RectTransform::Create("Button", panel);
            r->SetAnchoredPosition({x, 100.0f});
            field = r;
        };
        make(anim->hornRect, 92.0f);
        make(anim->lightRect, 192.0f);
        make(anim->lookLeftRect, 80.0f);
        make(anim->lookRightRect, 200.0f);
        make(anim->wheelsUpRect, -120.0f);
        make(anim->nitroButtonRect, -240.0f);
    }
    float X(const engine::Ref<engine::RectTransform>& r) const { return r->anchoredPosition().x; }
    void ExpectInPlace() const {
        EXPECT_NEAR(X(anim->hornRect), 92.0f, 1e-3f);
        EXPECT_NEAR(X(anim->lightRect), 192.0f, 1e-3f);
        EXPECT_NEAR(X(anim->lookLeftRect), 80.0f, 1e-3f);
        EXPECT_NEAR(X(anim->lookRightRect), 200.0f, 1e-3f);
        EXPECT_NEAR(X(anim->wheelsUpRect), -120.0f, 1e-3f);
        EXPECT_NEAR(X(anim->nitroButtonRect), -240.0f, 1e-3f);
    }

    engine::RectTransform* panel = nullptr;
    ControlButtonAnimation* anim = nullptr;
};

TEST_F(ControlButtonAnimationTest, TheButtonsWaitOffScreenAndSlideInOneAfterAnother) {
    panel->gameObject()->SetActive(true);
    BikeRig::Step();
    EXPECT_TRUE(anim->buttonsOffScreen);
    EXPECT_FLOAT_EQ(X(anim->hornRect), -500.0f);
    EXPECT_FLOAT_EQ(X(anim->lightRect), -500.0f);
    // The offsets differ. Horn and light go to a fixed -500, look left moves 300 to the left of
    // its place, to -220, and the buttons with negative x move 500 to the right, wheels up to 380.
    EXPECT_FLOAT_EQ(X(anim->lookLeftRect), 80.0f - 300.0f);
    EXPECT_FLOAT_EQ(X(anim->wheelsUpRect), -120.0f + 500.0f);

    anim->PlayButtonsIntro();
    BikeRig::StepSeconds(0.1f);
    EXPECT_GT(X(anim->hornRect), -500.0f) << "the horn goes first";
    EXPECT_FLOAT_EQ(X(anim->nitroButtonRect), -240.0f + 500.0f) << "the nitro button waits its turn";
    // Together with the 0.1 s before, this makes 0.8 s, by when the whole staggered intro is over.
    BikeRig::StepSeconds(0.7f);
    ExpectInPlace();
}

TEST_F(ControlButtonAnimationTest, AnIntroThatComesWithTheFirstFrameStillEndsWithTheButtonsInPlace) {
    panel->gameObject()->SetActive(true);
    // No frame runs between switching on and the intro, so hiding the buttons and starting the
    // slide fall together. The slide must still aim at the layout places and not at the off-screen
    // ones.
    anim->PlayButtonsIntro();
    BikeRig::StepSeconds(0.8f);
    ExpectInPlace();
}

}  // namespace
}  // namespace game
