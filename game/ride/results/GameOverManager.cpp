/*
 * Takes a finished ride to the results panel in one pass: ShowResults gathers the ride into facts,
 * has RideSettlement work out the outcome from them and the current profile, keeps the earnings in
 * its fields, then commits, displays and logs them. The grants come later and pay into the profile
 * directly. They share shownTotal_ with the panel: the total on the label, or the one a running
 * pay-out is counting towards. resultsShown_ and doubleGranted_ are not cleared here, so one
 * instance settles one ride and doubles it at most once.
 */
#include "game/ride/results/GameOverManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/navigation/MenuUiState.h"
#include "game/resources/RideRulesTexts.h"
#include "game/resources/RideTexts.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/hud/RideNumberText.h"
#include "game/ride/rules/PlayManager.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"

namespace game {

using HudWidgets::SetLabel;
using HudWidgets::SetShown;

namespace {

// The count-ups' delays after a new record, a plain ending and a career completion.
constexpr float kRecordDelay = 0.3f;
constexpr float kCompletedDelay = 1.25f;
// How long the coin sound plays for the earnings (they show their final values at once).
constexpr float kCoinSoundSeconds = 0.75f;
// The cash pay-out: particles, then the count-up on the total, then the panel frees input.
constexpr float kPayoutLead = 1.55f;
constexpr float kPayoutCountUp = 0.75f;
// Measured from the start of the count-up, not from its end: the routine waits 0.95 - 0.75 = 0.2 s
// after counting, so the whole pay-out takes about 1.55 + 0.75 + 0.2 = 2.5 s. Keep it at or above
// kPayoutCountUp, or that last wait becomes negative.
constexpr float kPayoutTail = 0.95f;

// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Upper(const char* text) {
    std::string s = text;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

const char* TitleOf(ResultsEnding ending) {
    switch (ending) {
        case ResultsEnding::NewRecord: return RideTexts::kTitleNewRecord;
        case ResultsEnding::Completed: return RideTexts::kTitleCompleted;
        case ResultsEnding::TimeOut: return RideTexts::kTitleTimeOut;
        case ResultsEnding::Crashed: break;
    }
    // Crashed leaves the switch and ends here, so the crash title is also the fallback.
    return RideTexts::kTitleCrashed;
}

std::string Grouped(int value) { return Utility::FormatGroupedNumber(value); }

// The ride whose results these are. Never created here: a new one would start a ride of its own.
PlayManager* Ride() {
    // The cached instance comes first and the scene search is the fallback. The result can still
    // be null, which ShowResults handles.
    if (PlayManager* ride = PlayManager::CachedInstance()) return ride;
    return engine::Object::FindFirstObjectOfType<PlayManager>();
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------------

void GameOverManager::Awake() {
    Instance = this;
    SetShown(button_2x, true);
    SetShown(button_CashRewardedAd, false);
}

// The clock runs on after the results open, but FactsOf reads it once, and that reading decides
// the time bonus outside Career.
void GameOverManager::Update() { resultsClock += engine::Time::deltaTime; }


// --- the results ---------------------------------------------------------------------------------

void GameOverManager::ShowResults() {
    if (resultsShown_) {
        engine::Log::Warning(RideRulesTexts::kResultsShownTwice);
        return;
    }
    PlayManager* ride = Ride();
    if (!ride) {
        engine::Log::Error(RideRulesTexts::kResultsWithoutRide);
        return;
    }
    // Set only once a ride is found, so a call that failed for lack of one can be repeated. It is
    // set before the work below, so a call made from within that work is turned away.
    resultsShown_ = true;
    const RideFacts facts = FactsOf(*ride);
    // Settle only computes: it receives the profile as it stood before this ride, and the live one
    // changes in Commit.
    const RideSettlement settlement =
        RideSettlement::Settle(facts, EarningRates{cashPerKm, cashPerHighSpeedSecond}, PlayerProgress::values);
    // Copied before Show, because FillMoneyTexts reads these fields and not the settlement;
    // GrantDoubleEarnings needs finalEarnings later still.
    distanceCash = settlement.distanceCash;
    highSpeedCash = settlement.highSpeedCash;
    missionCash = settlement.missionCash;
    baseTotalCash = settlement.baseTotalCash;
    finalEarnings = settlement.finalEarnings;

    OpenPanel();
    Commit(settlement, facts);
    Show(settlement, facts);
    LogLevelEnd(settlement, facts);
    StartRoutine(ResultsSoundRoutine());

    AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Square_Win);
    // Comes after Commit and Show, so the profile already holds this ride and
    // missionRewardPanelToBeShown is already set if a star was earned.
    GameUI::GetInstance()->CheckNewBikeOrRateUs();
    AdAndAnalyticsManager::LogEarnCurrency(RideTexts::kCashCurrencyName, static_cast<float>(baseTotalCash),
                                           RideTexts::kRideRewardSource, "");
    // Paid and saved: whatever plays the ride without a person watching may stop here.
    RideOutcome::MarkResultsShown();
}

RideFacts GameOverManager::FactsOf(const PlayManager& ride) const {
    RideFacts facts;
    facts.mode = RideSettings::mode;
    facts.trafficDirection = RideSettings::trafficDirection;
    facts.timeOfDay = RideSettings::timeOfDay;
    facts.score = ride.GetScore();
    facts.distanceInMeters = ride.distanceInMeters;
    facts.totalHighSpeedTimer = ride.totalHighSpeedTimer;
    facts.totalOpposingLaneTimer = ride.totalOpposingLaneTimer;
    facts.totalWheelieTimer = ride.totalWheelieTimer;
    facts.overtakeCount = ride.overtakeCount;
    facts.maxSpeedAchieved = ride.maxSpeedAchieved;
    facts.gamePlayTime = ride.gamePlayTime;
    facts.timeLeft = ride.timeLeft;
    facts.endlessNonThrottleTime = ride.endlessNonThrottleTime;
    facts.isMissionCompleted = ride.isMissionCompleted;
    facts.isMissionCompletedWithStar = ride.isMissionCompletedWithStar;
    facts.isMissionAlreadyCompletedBefore = ride.isMissionAlreadyCompletedBefore;
    facts.resultsClock = resultsClock;
    Levels* levels = Levels::GetInstance();
    facts.selectedMissionIndex = levels->selectedMissionIndex;
    // Settle reads the level facts in Career alone, so the other modes leave them at their
    // defaults.
    if (facts.mode == Mode::Career) {
        facts.level = levels->GetSelectedLevel();
        // The last-level test comes first, so the next level is asked for only when there is one.
        // A next level that is already completed counts as nothing to open; otherwise replaying an
        // earlier level would set it back to ReadyNormal.
        facts.noLevelToOpen = levels->IsLastLevelSelected() || levels->GetNextLevel().IsCompleted();
    }
    return facts;
}

void GameOverManager::OpenPanel() {
    SetShown(levelInfo, false);
    // The index counts from 0 and the label from 1: index 4 shows as level 5.
    SetLabel(levelText, std::to_string(Levels::GetInstance()->selectedMissionIndex + 1));
    SetShown(gameOverPanel, true);
    if (InGameUIManager* hud = InGameUIManager::Instance.Get()) hud->HideEndMessage();
    SoundController* sound = SoundController::GetInstance();
    sound->StopAll(true, false);
    sound->PlayMenuMusic();
}

void GameOverManager::Commit(const RideSettlement& settlement, const RideFacts& ride) {
    // Settle fills the level's state and best score only in Career; writing them in another mode
    // would overwrite the selected level with values nobody settled.
    if (ride.mode == Mode::Career) {
        Levels* levels = Levels::GetInstance();
        Level& level = levels->GetSelectedLevel();
        // Written even when saveLevels is false: the settlement then carries the state and score
        // the level already had, so memory and save still agree.
        level.missionState = settlement.levelState;
        level.highestScore = settlement.levelBestScore;
        // openNextLevel is set only when noLevelToOpen is false, so a next level exists here and
        // is not yet completed.
        if (settlement.openNextLevel) levels->GetNextLevel().missionState = MissionState::ReadyNormal;
        if (settlement.saveLevels) SaveSystem::SaveLevels();
    }
    // Replaces the whole profile with the settled copy, so any change made to it between Settle
    // and this line would be lost.
    PlayerProgress::values = settlement.progress;
    SaveSystem::SaveTimer();
    // SaveProgress ends with SaveToDisk, so the levels and the timer are saved ahead of it.
    SaveProgress();
}

void GameOverManager::Show(const RideSettlement& settlement, const RideFacts& ride) {
    SetLabel(distanceValueText, RideNumberText::Distance(ride.distanceInMeters * RideNumberText::kMetresToKm));
    SetLabel(highSpeedValueText, Utility::FormatSecondsNumber(ride.totalHighSpeedTimer));
    if (ride.mode == Mode::Career) ShowCareerLevel(settlement, ride);
    ShowEnding(settlement.ending);
    FillMoneyTexts();
}

void GameOverManager::ShowCareerLevel(const RideSettlement& settlement, const RideFacts& ride) {
    SetShown(levelInfo, true);
    SetLabel(missionValueText,
             ride.isMissionCompleted ? RideTexts::kMissionCompletedText : RideTexts::kMissionNotCompletedText);
    // An unfinished mission earns no star, so the bonus object and the reward panel flag stay
    // untouched.
    if (!ride.isMissionCompleted) return;
    SetShown(bonusGoldObj, settlement.starEarned);
    if (settlement.starEarned) {
        GameUI::GetInstance()->missionRewardPanelToBeShown = true;
        SetLabel(missionRewardPriceGoldText, std::to_string(settlement.goldEarned));
    }
}

void GameOverManager::ShowEnding(ResultsEnding ending) {
    // A record or a completed level offers the next button and confetti, a crash or time-out the
    // retry button; the two buttons are never shown together.
    const bool next = ending == ResultsEnding::NewRecord || ending == ResultsEnding::Completed;
    SetLabel(titleText, Upper(TitleOf(ending)));
    SetShown(nextButton, next);
    SetShown(retryButton, !next);
    if (next) {
        for (const auto& piece : confetti) SetShown(piece, true);
    }
    countUpDelay_ = ending == ResultsEnding::NewRecord   ? kRecordDelay
                    : ending == ResultsEnding::Completed ? kCompletedDelay
                                                         : 0.0f;
}

void GameOverManager::FillMoneyTexts() {
    SetLabel(distanceMoneyText, Grouped(distanceCash));
    SetLabel(highSpeedMoneyText, Grouped(highSpeedCash));
    SetLabel(missionMoneyText, Grouped(missionCash));
    // Pay-outs count on from this number, so it has to match what the label shows.
    shownTotal_ = baseTotalCash;
    SetLabel(totalMoneyText, Grouped(shownTotal_));
    SetLabel(totalDoubleText, Grouped(Utility::SaturatingAdd(baseTotalCash, baseTotalCash)));
}

void GameOverManager::LogLevelEnd(const RideSettlement& settlement, const RideFacts& ride) {
    // A new record is settled with LevelReport::None, so such a ride logs neither a completion nor
    // a failure.
    if (settlement.report == LevelReport::None) return;
    std::string mission;
    switch (ride.mode) {
        case Mode::TimeTrial: mission = RideTexts::kModeNameTimeTrial; break;
        case Mode::Endless:
        case Mode::Relax: mission = RideTexts::kModeNameEndless; break;
        // The index from 0, one less than the level number OpenPanel puts on the panel.
        case Mode::Career: mission = std::to_string(ride.selectedMissionIndex); break;
    }
    const char* mode = RideTexts::ModeName(ride.mode);
    const int bike = RideSettings::selectedBikeIndex;
    if (settlement.report == LevelReport::Complete) {
        AdAndAnalyticsManager::LogLevelComplete(mode, mission, bike, settlement.finalEarnings);
    } else {
        AdAndAnalyticsManager::LogLevelFail(mode, mission, bike, settlement.finalEarnings);
    }
}

void GameOverManager::SaveProgress() {
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveProgressFlags();
    SaveSystem::SaveToDisk();
}

engine::Routine GameOverManager::ResultsSoundRoutine() {
    co_await engine::WaitForSeconds{MenuUiState::menuAnimTime};
    SoundController* sound = SoundController::GetInstance();
    sound->PlayCoinLoop();
    // The earnings show their final values at once, so the coins sound for one count-up's
    // length and stop rather than loop on.
    co_await engine::WaitForSeconds{kCoinSoundSeconds};
    // Looked up only after the wait and tested for null, as the source may be gone by then.
    if (engine::AudioSource* coins = sound->coinLoopSource.Get()) coins->Stop();
}

// --- rewarded grants -------------------------------------------------------------------------------

void GameOverManager::GrantDoubleEarnings() {
    if (!resultsShown_ || doubleGranted_) return;
    // Raised before paying, so a repeated call pays nothing. A call before the results is dropped
    // as well, while finalEarnings is still 0.
    doubleGranted_ = true;
    PlayerProgress::EarnCash(finalEarnings);
    SaveProgress();
    shownTotal_ = Utility::SaturatingAdd(baseTotalCash, baseTotalCash);
    SetLabel(totalMoneyText, Grouped(shownTotal_));
    // The used double button gives way to the cash button that Awake hid.
    SetShown(button_2x, false);
    SetLabel(rewardedCashText, std::string(RideTexts::kRewardedCashPrefix) +
                                   std::to_string(AdAndAnalyticsManager::rewardAmount) + RideTexts::kCurrencySuffix);
    SetShown(button_CashRewardedAd, true);
}

void GameOverManager::GrantAdCash() {
    const int amount = AdAndAnalyticsManager::rewardAmount;
    PlayerProgress::EarnCash(amount);
    // The cash is paid and saved before any animation starts; the pay-out routine moves only the
    // label, so cutting it short does not touch the balance.
    SaveProgress();
    const int from = shownTotal_;
    // Jumps to the final sum at once while the label catches up, so a further grant starts from
    // the right number.
    shownTotal_ = Utility::SaturatingAdd(shownTotal_, amount);
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(CashPayoutRoutine(from, amount));
    } else {
        // With the object inactive there is no animation, and the label takes the final sum
        // directly.
        SetLabel(totalMoneyText, Grouped(shownTotal_));
    }
}

engine::Routine GameOverManager::CashPayoutRoutine(int from, int amount) {
    SetShown(emptyPanel, true);
    // An amount of zero or less shows no particles, but the waits and the count still run.
    if (amount > 0) {
        if (engine::Object* particles = cashParticles.Get()) {
            particles->SetActive(true);
            // Without a RectTransform or a total label the particles stay where the scene put
            // them; otherwise they are centred on the label.
            auto* rect = dynamic_cast<engine::RectTransform*>(&particles->transform());
            if (engine::Text* total = totalMoneyText.Get(); rect && total) {
                rect->SetParent(&total->transform(), false);
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetAnchoredPosition({0.0f, 0.0f});
            }
        }
    }
    co_await engine::WaitForSeconds{kPayoutLead};

    float elapsed = 0.0f;
    // Summed in 64 bits so that a total near the int limit cannot overflow before ClampToInt.
    const std::int64_t to = static_cast<std::int64_t>(from) + amount;
    while (elapsed < kPayoutCountUp) {
        const float t = elapsed / kPayoutCountUp;
        // Adds the elapsed share of the amount: from 1200 with 500 to add, 0.375 s gives t = 0.5
        // and shows 1450.
        SetLabel(totalMoneyText, Grouped(Utility::ClampToInt(from + static_cast<std::int64_t>(std::llround(
                                                                            static_cast<double>(amount) * t)))));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
    }
    // The last pass of the loop still has t below 1, so the exact total is written here.
    SetLabel(totalMoneyText, Grouped(Utility::ClampToInt(to)));
    co_await engine::WaitForSeconds{kPayoutTail - kPayoutCountUp};

    SetShown(emptyPanel, false);
    SetShown(cashParticles, false);
}

}  // namespace game
