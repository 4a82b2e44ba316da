#pragma once
// The advertisement wait overlay: made from the services' overlay template while an
// advertisement loads, it freezes the game (a hold on the time scale, so overlays that overlap
// give back the scale the game set once the last of them goes), shows a turning ring and a bar
// that fills as the wait runs out, and removes itself once the remote wait time and one second
// more have passed in real time, unless the wrapper closes it first: at once when the
// advertisement shows, two seconds later when it failed.
// Works in: Awake (kept across scene changes), OnEnable (freezes and starts the countdown),
// Update (turns the ring on real time), OnDisable (an overlay taken off the screen is removed),
// OnDestroy (gives the hold back if still open).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeHold.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class AdTimer : public engine::Component {
public:
    // The overlay opened last, while it is open; none otherwise.
    static inline engine::Ref<AdTimer> instance;

    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Image> loadingBar;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> debugText;
    engine::Ref<engine::Object> debugWindow;
    bool debug = false;
    float remainingSeconds = 0.0f;
    // The time scale the game had set when the overlay opened (the hold gives it back).
    float savedTimeScale = 1.0f;
    // Called when the wait runs out with nothing shown (not when the wrapper closes it).
    std::function<void()> onExpired;

    AdTimer() = default;
    AdTimer(const AdTimer&) = delete;

    // Removes the overlay at once.
    void Close();
    // Removes the overlay two seconds of real time from now.
    void Failed();
    void SetDebugText(const std::string& text);
    // Open: not yet removed.
    bool IsOpen() const { return open_; }

    // The bar's fill with `remaining` of `waitTime` seconds left: 0 to 1, full when there is no
    // wait time to divide by.
    static float FillFor(float remaining, float waitTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    engine::Routine CloseLater(float seconds);
    // What removing the overlay undoes; the object itself is destroyed by Close.
    void Release();

    engine::TimeHold hold_;
    bool opened_ = false;
    bool open_ = false;
    bool failing_ = false;
    float waitTime_ = 0.0f;
    float spinnerAngle_ = 0.0f;
};

}  // namespace game
