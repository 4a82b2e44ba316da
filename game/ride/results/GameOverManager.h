#pragma once
// Turns a finished ride into earnings, experience, records, career level states and saves, and
// fills the results panel. The ride flow and the revive offer show the results once per ride
// end; the rewarded advertisements grant double earnings or extra cash on the same panel.
//
// The numbers come from RideSettlement; the results commit them to the profile and the career
// levels, save them, and show them.
// Works in: Awake (sets Instance, shows the double button, hides the cash button), Update (clock).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/resources/GameTypes.h"
#include "game/ride/common/RideEngineTypes.h"
#include "game/ride/results/RideSettlement.h"

namespace engine { class Object; }

namespace game {

class PlayManager;

class GameOverManager : public engine::Component {
public:
    // Set when the manager is created.
    static inline engine::Ref<GameOverManager> Instance;

    // --- the results panel (scene values) ---
    engine::Ref<engine::Object> gameOverPanel;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> distanceValueText;
    engine::Ref<engine::Text> highSpeedValueText;
    engine::Ref<engine::Text> missionValueText;
    engine::Ref<engine::Text> distanceMoneyText;
    engine::Ref<engine::Text> highSpeedMoneyText;
    engine::Ref<engine::Text> missionMoneyText;
    engine::Ref<engine::Text> totalMoneyText;
    engine::Ref<engine::Text> totalDoubleText;
    engine::Ref<engine::Text> missionRewardPriceGoldText;
    engine::Ref<engine::Text> rewardedCashText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Object> levelInfo;
    engine::Ref<engine::Object> bonusGoldObj;
    engine::Ref<engine::Object> button_2x;
    engine::Ref<engine::Object> button_CashRewardedAd;
    // Blocks input during the cash pay-out.
    engine::Ref<engine::Object> emptyPanel;
    engine::Ref<engine::Object> cashParticles;
    engine::Ref<engine::Object> retryButton;
    engine::Ref<engine::Object> nextButton;
    std::vector<engine::Ref<engine::Object>> confetti;

    // --- earnings of the ride (the settlement's, kept for the grants on the same panel) ---
    float cashPerKm = 75.0f;
    float cashPerHighSpeedSecond = 5.0f;
    int distanceCash = 0;
    int highSpeedCash = 0;
    int missionCash = 0;
    // The three rows' sum.
    int baseTotalCash = 0;
    // What is added to the cash balance.
    int finalEarnings = 0;
    // Seconds since the scene began.
    float resultsClock = 0.0f;

    // Once per ride end: a second call does nothing.
    void ShowResults();
    // Pays finalEarnings a second time and saves at once; once, after the results.
    void GrantDoubleEarnings();
    // Pays the remote-configured reward amount and saves at once, then plays the pay-out
    // animation on the total.
    void GrantAdCash();

    // The number the total label shows (the pay-out counts up from it).
    int shownTotal() const { return shownTotal_; }
    bool resultsShown() const { return resultsShown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // What the ride, the scene's clock and the career table hold now, for the settlement.
    RideFacts FactsOf(const PlayManager& ride) const;
    void OpenPanel();
    // Puts the settlement into the profile and the career levels, and saves them.
    static void Commit(const RideSettlement& settlement, const RideFacts& ride);
    // The panel's texts, title, buttons and confetti.
    void Show(const RideSettlement& settlement, const RideFacts& ride);
    void ShowCareerLevel(const RideSettlement& settlement, const RideFacts& ride);
    void ShowEnding(ResultsEnding ending);
    void FillMoneyTexts();
    static void LogLevelEnd(const RideSettlement& settlement, const RideFacts& ride);
    static void SaveProgress();
    engine::Routine ResultsSoundRoutine();
    engine::Routine CashPayoutRoutine(int from, int amount);

    bool resultsShown_ = false;
    bool doubleGranted_ = false;
    int shownTotal_ = 0;
    // Seconds after which the earnings would count up on screen (they show their final values
    // at once).
    float countUpDelay_ = 0.0f;
};

}  // namespace game
