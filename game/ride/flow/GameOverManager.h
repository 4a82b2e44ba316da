#pragma once
// Turns a finished ride into earnings, experience, records, career level states and saves, and
// fills the results panel. The ride flow and the revive offer show the results once per ride
// end; the rewarded advertisements grant double earnings or extra cash on the same panel.
// Works in: Awake (sets Instance, shows the double button, hides the cash button), Update (clock).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/resources/GameTypes.h"
#include "game/ride/common/RideEngineTypes.h"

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

    // --- earnings of the ride ---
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

    // --- the results' formulas ---
    // The mission row outside Career: a bonus by the seconds since the scene began.
    static int TimeBonus(float seconds);
    // Earnings after the time-of-day bonus of Endless and TimeTrial (single-precision product).
    static int WithTimeOfDayBonus(int baseTotal, Mode mode, TimeOfDay timeOfDay);
    // Adds experience to the player's level and experience: at most one level per call, the
    // carry held at 80 % of the next level's threshold.
    static void GainExperience(int gained);

    // The number the total label shows (the pay-out counts up from it).
    int shownTotal() const { return shownTotal_; }
    bool resultsShown() const { return resultsShown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowDistanceAndHighSpeed(float km, float highSpeedSeconds);
    void ApplyCareerLevel(const PlayManager& ride, float score);
    void AddRideTotals(const PlayManager& ride, float km);
    // Record, title, buttons and the analytics event; returns the count-ups' delay.
    float ChooseTitle(const PlayManager& ride, float score);
    void ShowEnding(const char* title, bool next);
    void FillMoneyTexts();
    void SaveProgress();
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
