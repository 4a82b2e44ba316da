#pragma once
// The revive offer after a crash or a time-out that did not revive the bike by itself: continue
// the same ride for cash or for a rewarded advertisement, or give up and see the results.
// Every reference is set in the scene.
// An offer ends once: a paid or rewarded revive, giving up, the skip or the countdown's end;
// a reward or an answer that arrives after that changes nothing.
// Works in: Awake (sets Instance, hides the lack-of-cash notice).
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ride/common/RideEngineTypes.h"

namespace engine { class Object; }

namespace game {

class ReviveManager : public engine::Component {
public:
    // Set when the manager is created.
    static inline engine::Ref<ReviveManager> Instance;

    engine::Ref<engine::Object> revivePanel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> popUpBG;
    // Entry 0: the time-up look; entry 1: the crash look.
    std::array<std::shared_ptr<engine::Sprite>, 2> iconSprites;
    std::array<std::shared_ptr<engine::Sprite>, 2> popUpSprites;
    // The crash look's caption.
    engine::Ref<engine::Text> bonesText;
    // The price label.
    engine::Ref<engine::Text> reviveAmount;
    // The level number label and its group (Career only).
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> levelInfo;
    // The offer's countdown.
    engine::Ref<engine::Image> timerFillImage;
    engine::Ref<engine::Text> timerText;
    // Seconds the offer stays open.
    float maxTime = 0.0f;
    // Hidden while gold is 4 or less.
    engine::Ref<engine::Object> goldButton;
    // The lack-of-cash notice.
    engine::Ref<engine::Object> notEnoughCash;
    // The running countdown, so that it can be stopped.
    engine::RoutineHandle countdownRoutine;

    // The offer as a timed sequence; the game-over sequence starts it.
    engine::Routine ShowReviveOffer();
    // Pay cash.
    void OnContinueYesClicked();
    // Give up.
    void OnContinueNoClicked();
    // A rewarded advertisement of the revive type has paid out.
    void ReviveWithAd();
    // Continues the ride for this price (a negative price counts as 0). Only while an offer is
    // open; the offer then closes.
    void Revive(int price);
    // Closes the offer.
    void HideRevivePanel();
    // From the panel's showing until its answer, its skip or its countdown's end.
    bool IsOfferOpen() const { return offerOpen_; }
    // The remote price of a revive; a negative remote value counts as 0.
    static int RevivePrice();

protected:
    void Awake() override;

private:
    engine::Routine ReviveOfferRoutine();
    engine::Routine ReviveCountdownRoutine();
    // Stops the countdown when it runs.
    void StopCountdown();

    bool offerOpen_ = false;
};

}  // namespace game
