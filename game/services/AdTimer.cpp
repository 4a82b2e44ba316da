/*
 * Opening the overlay takes the time hold and starts a coroutine that lowers the remaining seconds
 * until the grace period is spent, then closes the overlay and calls the expiry callback. Expiry,
 * failure, an outside call and the object being disabled all end in Close, while destruction only
 * releases. They share open_, which lets the release run once for an overlay.
 */
#include "game/services/AdTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/AdOverlayLayout.h"
#include "game/resources/AdTexts.h"
#include "game/services/AdAndAnalyticsManager.h"

namespace game {

namespace {

// The countdown's step, and how long a failed overlay stays.
constexpr float kStepSeconds = 0.05f;
constexpr float kFailedSeconds = 2.0f;
// The overlay goes this long after its bar is full.
constexpr float kGraceSeconds = 1.0f;

}  // namespace

float AdTimer::FillFor(float remaining, float waitTime) {
    // The negated test also catches a NaN wait time, which a plain check for zero or less would
    // let through.
    if (!(waitTime > 0.0f)) return 1.0f;
    // With 2 of 5 seconds left the fill is 0.6; in the grace period, at -0.5, it would be 1.1 and
    // is clamped to 1.
    const float fill = 1.0f - remaining / waitTime;
    return std::isnan(fill) ? 1.0f : std::clamp(fill, 0.0f, 1.0f);
}

void AdTimer::Awake() {
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AdTimer::OnEnable() {
    if (opened_) return;  // an overlay opens once
    opened_ = true;
    open_ = true;
    instance = this;
    savedTimeScale = engine::Time::timeScale.underneath();
    hold_ = engine::TimeHold::Take();
    waitTime_ = static_cast<float>(AdAndAnalyticsManager::adWaitTime);
    remainingSeconds = waitTime_;
    if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = 0.0f;
    StartRoutine(Countdown());
    if (engine::Object* indicator = loading.Get()) indicator->SetActive(true);
    if (engine::Object* window = debugWindow.Get()) window->SetActive(debug);
    if (engine::Text* timer = timerText.Get()) timer->gameObject()->SetActive(debug);
    AdAndAnalyticsManager::HideBannerOfType(BannerType::MediumRectangle);
}

void AdTimer::Update() {
    engine::Object* indicator = loading.Get();
    if (!open_ || indicator == nullptr) return;
    // Wrapping at a full turn keeps the angle small, so float steps stay exact enough however long
    // the ring turns.
    spinnerAngle_ = std::fmod(spinnerAngle_ + AdOverlayLayout::kSpinnerDegreesPerSecond * engine::Time::unscaledDeltaTime,
                              360.0f);
    indicator->transform().SetLocalEulerAngles({0.0f, 0.0f, -spinnerAngle_});
}

engine::Routine AdTimer::Countdown() {
    // Counted on the real time that has passed, so the wait lasts as long at any frame rate.
    double last = engine::Time::realtimeAsDouble;
    while (true) {
        if (engine::Text* timer = timerText.Get()) {
            timer->text = AdTexts::kTimerPrefix + std::to_string(static_cast<int>(std::ceil(std::max(remainingSeconds, 0.0f))));
        }
        // A wait of 5 seconds ends about 6 seconds after opening, the text showing 0 for the last
        // one. Written negated, the test also ends the loop on NaN.
        if (!(remainingSeconds > -kGraceSeconds)) {
            // The callback is moved to a local because Close destroys the object that holds it. It
            // runs after the release, so it finds the hold given back.
            std::function<void()> expired = std::move(onExpired);
            Close();
            if (expired) expired();
            co_return;
        }
        co_await engine::WaitForSecondsRealtime{kStepSeconds};
        const double now = engine::Time::realtimeAsDouble;
        // The difference is taken in double and only then narrowed, so a large clock value doesn't
        // swallow a step of 0.05.
        remainingSeconds -= static_cast<float>(now - last);
        last = now;
        if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = FillFor(remainingSeconds, waitTime_);
    }
}

engine::Routine AdTimer::CloseLater(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Close();
}

void AdTimer::Close() {
    if (!open_) return;
    Release();
    engine::Object::Destroy(gameObject());
}

void AdTimer::Failed() {
    // The countdown goes on after a failure: with 0.5 seconds left it ends 1.5 seconds later,
    // before the two-second close, and onExpired is still called.
    if (!open_ || failing_) return;
    failing_ = true;
    StartRoutine(CloseLater(kFailedSeconds));
}

void AdTimer::SetDebugText(const std::string& text) {
    if (engine::Text* line = debugText.Get()) line->text = text;
}

void AdTimer::Release() {
    // Cleared first, so a Close that comes from OnDisable during the destruction returns at once.
    open_ = false;
    if (engine::Image* bar = loadingBar.Get()) bar->fillAmount = 1.0f;
    StopAllRoutines();
    hold_.Release();
    // An overlay opened later may have taken this place; it must not be cleared by an older one.
    if (instance.Get() == this) instance = nullptr;
}

void AdTimer::OnDisable() { Close(); }

void AdTimer::OnDestroy() {
    if (open_) Release();
}

}  // namespace game
