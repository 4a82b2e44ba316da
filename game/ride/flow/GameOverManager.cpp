/*
 * Turns the end of a ride into money, experience, records and a filled results panel. ShowResults
 * drives the work: the distance, high-speed and mission rows add up to baseTotalCash, and bonus
 * and doubling turn that into finalEarnings. The steps hand values on through the cash fields, so
 * their order matters: Career halves its rows before the sum, and the balance and totals are
 * updated before ChooseTitle saves them. The rewarded grants build on what ShowResults leaves
 * behind, finalEarnings for the second payment and shownTotal_ for the number on the label.
 */
#include "game/ride/flow/GameOverManager.h"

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
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/flow/RideOutcome.h"
#include "game/ride/hud/HudWidgets.h"
#include "game/ride/rules/PlayManager.h"
#include "game/ride/hud/RideNumberText.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/GameSettings.h"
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
// Measured from the start of the count-up, not from its end: 0.95 - 0.75 leaves 0.2 s of waiting
// after the last number. It has to stay above kPayoutCountUp for that pause to exist.
constexpr float kPayoutTail = 0.95f;
// Endless idle time at which the ride counts as timed out rather than crashed.
constexpr float kEndlessIdleLimit = 180.0f;

std::string Upper(const char* text) {
    std::string s = text;
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char can hold. The conversion goes byte by byte.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The record of the ridden mode and direction; null where the mode keeps none.
int* RecordField() {
    // A direction other than TwoWay shares the one-way record.
    const bool twoWay = RideSettings::trafficDirection == TrafficDirection::TwoWay;
    switch (RideSettings::mode) {
        case Mode::Endless: return twoWay ? &PlayerProgress::bestEndlessTwoWay : &PlayerProgress::bestEndlessOneWay;
        case Mode::TimeTrial:
            return twoWay ? &PlayerProgress::bestTimeTrialTwoWay : &PlayerProgress::bestTimeTrialOneWay;
        default: return nullptr;
    }
}

std::string Grouped(int value) { return Utility::FormatGroupedNumber(value); }

// The ride whose results these are. Never created here: a new one would start a ride of its own.
PlayManager* Ride() {
    // The result can still be null when the scene has no ride, so callers must check it.
    if (PlayManager* ride = PlayManager::CachedInstance()) return ride;
    return engine::Object::FindFirstObjectOfType<PlayManager>();
}

}  // namespace

// --- formulas ------------------------------------------------------------------------------------

int GameOverManager::TimeBonus(float seconds) {
    // The upper bounds are exclusive: 59.9 s pays 100, exactly 60 s pays 250 and exactly 1200 s
    // pays 700.
    if (seconds < 60.0f) return 100;
    if (seconds < 300.0f) return 250;
    if (seconds < 1200.0f) return 500;
    return 700;
}

int GameOverManager::WithTimeOfDayBonus(int baseTotal, Mode mode, TimeOfDay timeOfDay) {
    // Career and Relax keep the plain sum at any time of day.
    if (mode != Mode::Endless && mode != Mode::TimeTrial) return baseTotal;
    // Single precision on purpose: 1350 x 1.3 is 1754.9999 and pays 1754.
    const float base = static_cast<float>(baseTotal);
    // A sum of 1000 becomes 1150 in the evening and 1300 at night, and stays 1000 at noon. Above
    // 16,777,216 a float no longer holds every integer, so such products are approximate.
    switch (timeOfDay) {
        case TimeOfDay::Evening: return RideNumberText::TruncToInt(base * 1.15f);
        case TimeOfDay::Night: return RideNumberText::TruncToInt(base * 1.3f);
        case TimeOfDay::Noon: break;
    }
    return baseTotal;
}

void GameOverManager::GainExperience(int gained) {
    const int level = PlayerProgress::playerLevel;
    // Added in 64 bits, so a large gain cannot overflow before it is compared with the threshold.
    const std::int64_t xp = static_cast<std::int64_t>(PlayerProgress::playerXp) + gained;
    const std::int64_t threshold = Utility::GetXpForPlayerLevel(level);
    if (xp < threshold) {
        PlayerProgress::playerXp = Utility::ClampToInt(xp);
        return;
    }
    // Reaching the threshold exactly already counts as a level-up. With thresholds of 1000 and
    // then 1500, 900 points plus a gain of 2000 give 2900: the level rises by one, 1900 would
    // carry over, and the cap of 1200 is what stays.
    PlayerProgress::playerLevel = Utility::SaturatingAdd(level, 1);
    const float nextThreshold = static_cast<float>(Utility::GetXpForPlayerLevel(PlayerProgress::playerLevel));
    const std::int64_t cap = RideNumberText::TruncToInt(0.8f * nextThreshold);
    // The cap is raised to at least 0 because std::clamp is undefined when its upper bound lies
    // below its lower one.
    PlayerProgress::playerXp = Utility::ClampToInt(std::clamp<std::int64_t>(xp - threshold, 0, std::max<std::int64_t>(cap, 0)));
}

// --- lifecycle -----------------------------------------------------------------------------------

void GameOverManager::Awake() {
    Instance = this;
    // The two buttons take turns: the cash button stays hidden until GrantDoubleEarnings swaps it
    // in.
    SetShown(button_2x, true);
    SetShown(button_CashRewardedAd, false);
}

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
    // Set only once a ride has been found, so a call that failed for lack of one can be repeated.
    resultsShown_ = true;
    const float score = ride->GetScore();
    const float km = ride->distanceInMeters * RideNumberText::kMetresToKm;

    // Hidden for every mode first; ApplyCareerLevel shows it again for Career.
    SetShown(levelInfo, false);
    // The index counts from 0 and the label from 1.
    SetLabel(levelText, std::to_string(Levels::GetInstance()->selectedMissionIndex + 1));
    SetShown(gameOverPanel, true);
    if (InGameUIManager* hud = InGameUIManager::Instance.Get()) hud->HideEndMessage();
    SoundController* sound = SoundController::GetInstance();
    sound->StopAll(true, false);
    sound->PlayMenuMusic();

    // Has to come before ApplyCareerLevel, which halves the two cash fields filled here.
    ShowDistanceAndHighSpeed(km, ride->totalHighSpeedTimer);
    if (RideSettings::mode == Mode::Career) {
        ApplyCareerLevel(*ride, score);
    } else {
        // Outside Career the mission row carries the time bonus instead of a level reward.
        missionCash = TimeBonus(resultsClock);
    }

    baseTotalCash = Utility::SaturatingAdd(Utility::SaturatingAdd(distanceCash, highSpeedCash), missionCash);
    finalEarnings = WithTimeOfDayBonus(baseTotalCash, RideSettings::mode, RideSettings::timeOfDay);
    // Doubling comes after the time-of-day bonus: a sum of 1000 in an Endless night gives 1300,
    // then 2600. baseTotalCash keeps the plain 1000 for the panel.
    if (PlayerProgress::doubleEarnings) finalEarnings = Utility::SaturatingAdd(finalEarnings, finalEarnings);

    // Relies on the ride's own flag, because ApplyCareerLevel may already have marked the level as
    // completed by now.
    const bool firstCompletion =
        RideSettings::mode == Mode::Career && ride->isMissionCompleted && !ride->isMissionAlreadyCompletedBefore;
    // Any other ride, a replay or a failed mission included, earns 40 % of its score: 2500 points
    // give 1000 experience.
    GainExperience(firstCompletion ? Utility::GetCareerMissionXp(Levels::GetInstance()->selectedMissionIndex)
                                   : RideNumberText::TruncToInt(score * 0.4f));

    // Must precede ChooseTitle, which writes the progress to disk.
    AddRideTotals(*ride, km);
    countUpDelay_ = ChooseTitle(*ride, score);
    StartRoutine(ResultsSoundRoutine());
    FillMoneyTexts();

    AdAndAnalyticsManager::TryShowBanner(BannerPlacement::Square_Win);
    GameUI::GetInstance()->CheckNewBikeOrRateUs();
    AdAndAnalyticsManager::LogEarnCurrency(RideTexts::kCashCurrencyName, static_cast<float>(baseTotalCash),
                                           RideTexts::kRideRewardSource, "");
    // Paid and saved: whatever plays the ride without a person watching may stop here.
    RideOutcome::MarkResultsShown();
}

void GameOverManager::ShowDistanceAndHighSpeed(float km, float highSpeedSeconds) {
    SetLabel(distanceValueText, RideNumberText::Distance(km));
    // Fractions of a coin are dropped in each row: at 75 per km, 12.5 km make 937.5 and pay 937.
    distanceCash = RideNumberText::TruncToInt(km * cashPerKm);
    SetLabel(highSpeedValueText, Utility::FormatSecondsNumber(highSpeedSeconds));
    highSpeedCash = RideNumberText::TruncToInt(highSpeedSeconds * cashPerHighSpeedSecond);
}

void GameOverManager::ApplyCareerLevel(const PlayManager& ride, float score) {
    Levels* levels = Levels::GetInstance();
    // A reference into the level list, so the changes below are what SaveLevels stores.
    Level& level = levels->GetSelectedLevel();
    const bool completed = ride.isMissionCompleted;

    SetShown(levelInfo, true);
    // Integer halves, rounded down: 937 becomes 468. They are paid for a failed mission too.
    distanceCash /= 2;
    highSpeedCash /= 2;
    SetLabel(missionValueText, completed ? RideTexts::kMissionCompletedText : RideTexts::kMissionNotCompletedText);
    // Before the state changes: a replay pays the replay reward.
    missionCash = completed ? level.GetCashReward() : 0;
    if (!completed) return;

    // Kept so that a replay which changes neither state nor best score skips the save.
    const MissionState before = level.missionState;
    if (ride.isMissionCompletedWithStar) {
        // The starred state doubles as the mark that the gold was paid. A level completed earlier
        // without the star still earns it on the first starred finish.
        if (level.missionState == MissionState::CompletedWithStar) {
            SetShown(bonusGoldObj, false);
        } else {
            SetShown(bonusGoldObj, true);
            level.missionState = MissionState::CompletedWithStar;
            PlayerProgress::EarnGold(level.goldReward);
            GameUI::GetInstance()->missionRewardPanelToBeShown = true;
            SetLabel(missionRewardPriceGoldText, std::to_string(level.goldReward));
        }
    } else {
        SetShown(bonusGoldObj, false);
        // A level that already counts as completed keeps its state when it is finished again
        // without the star.
        if (!level.IsCompleted()) level.missionState = MissionState::Completed;
    }

    const int best = RideNumberText::TruncToInt(score);
    // The last-level test comes first so that GetNextLevel is not asked for a level past the end
    // of the list.
    if (levels->IsLastLevelSelected() || levels->GetNextLevel().IsCompleted()) {
        if (best > level.highestScore) {
            level.highestScore = best;
            SaveSystem::SaveLevels();
        } else if (level.missionState != before) {
            SaveSystem::SaveLevels();
        }
    } else {
        // The next level is not completed yet, so this completion opens it, and the save happens
        // even when the score is no better.
        levels->GetNextLevel().missionState = MissionState::ReadyNormal;
        level.highestScore = std::max(level.highestScore, best);
        SaveSystem::SaveLevels();
    }
}

void GameOverManager::AddRideTotals(const PlayManager& ride, float km) {
    PlayerProgress::EarnCash(finalEarnings);
    PlayerProgress::ridesCompleted = Utility::SaturatingAdd(PlayerProgress::ridesCompleted, 1);
    PlayerProgress::totalRideSeconds =
        Utility::SaturatingAdd(PlayerProgress::totalRideSeconds, RideNumberText::TruncToInt(ride.gamePlayTime));
    PlayerProgress::totalKm += km;
    PlayerProgress::totalOppositeLaneSeconds += ride.totalOpposingLaneTimer;
    PlayerProgress::totalWheelieSeconds += ride.totalWheelieTimer;
    PlayerProgress::totalOvertakes = Utility::SaturatingAdd(PlayerProgress::totalOvertakes, ride.overtakeCount);
    PlayerProgress::bestMaxSpeed = std::max(PlayerProgress::bestMaxSpeed, ride.maxSpeedAchieved);
}

float GameOverManager::ChooseTitle(const PlayManager& ride, float score) {
    const int best = RideNumberText::TruncToInt(score);
    int* record = RecordField();
    SaveSystem::SaveTimer();
    // Only a strictly higher whole score is a record; an equal one is not. A record takes
    // precedence over the time-out and crash titles and returns before the switch.
    if (record && *record < best) {
        *record = best;
        SaveProgress();
        ShowEnding(RideTexts::kTitleNewRecord, true);
        for (const auto& piece : confetti) SetShown(piece, true);
        return kRecordDelay;
    }
    // Without a record the totals still need saving, whatever title follows.
    SaveProgress();

    const char* mode = RideTexts::ModeName(RideSettings::mode);
    const int bike = RideSettings::selectedBikeIndex;
    switch (RideSettings::mode) {
        case Mode::TimeTrial:
            ShowEnding(ride.timeLeft <= 0.0f ? RideTexts::kTitleTimeOut : RideTexts::kTitleCrashed, false);
            AdAndAnalyticsManager::LogLevelComplete(mode, RideTexts::kModeNameTimeTrial, bike, finalEarnings);
            return 0.0f;
        case Mode::Endless:
        case Mode::Relax:
            ShowEnding(ride.endlessNonThrottleTime >= kEndlessIdleLimit ? RideTexts::kTitleTimeOut
                                                                         : RideTexts::kTitleCrashed,
                       false);
            AdAndAnalyticsManager::LogLevelComplete(mode, RideTexts::kModeNameEndless, bike, finalEarnings);
            return 0.0f;
        // Career leaves the switch because its title and event depend on whether the mission was
        // completed.
        case Mode::Career: break;
    }
    // Analytics receives the index counted from 0, one less than the number on the panel.
    const std::string mission = std::to_string(Levels::GetInstance()->selectedMissionIndex);
    if (ride.isMissionCompleted) {
        ShowEnding(RideTexts::kTitleCompleted, true);
        for (const auto& piece : confetti) SetShown(piece, true);
        AdAndAnalyticsManager::LogLevelComplete(mode, mission, bike, finalEarnings);
        return kCompletedDelay;
    }
    ShowEnding(ride.timeLeft <= 0.0f ? RideTexts::kTitleTimeOut : RideTexts::kTitleCrashed, false);
    AdAndAnalyticsManager::LogLevelFail(mode, mission, bike, finalEarnings);
    return 0.0f;
}

void GameOverManager::ShowEnding(const char* title, bool next) {
    SetLabel(titleText, Upper(title));
    // Exactly one of the two buttons is shown: next after a record or a completed mission, retry
    // otherwise.
    SetShown(nextButton, next);
    SetShown(retryButton, !next);
}

void GameOverManager::FillMoneyTexts() {
    SetLabel(distanceMoneyText, Grouped(distanceCash));
    SetLabel(highSpeedMoneyText, Grouped(highSpeedCash));
    SetLabel(missionMoneyText, Grouped(missionCash));
    // The starting number for a later cash pay-out, so it must match what the label shows.
    shownTotal_ = baseTotalCash;
    SetLabel(totalMoneyText, Grouped(shownTotal_));
    SetLabel(totalDoubleText, Grouped(Utility::SaturatingAdd(baseTotalCash, baseTotalCash)));
}

void GameOverManager::SaveProgress() {
    SaveSystem::SaveProgressCounters();
    SaveSystem::SaveProgressFlags();
    SaveSystem::SaveToDisk();
}

engine::Routine GameOverManager::ResultsSoundRoutine() {
    // Lets the menu animation time pass before the coins are heard.
    co_await engine::WaitForSeconds{MenuUiState::menuAnimTime};
    SoundController* sound = SoundController::GetInstance();
    sound->PlayCoinLoop();
    // The earnings show their final values at once, so the coins sound for one count-up's
    // length and stop rather than loop on.
    co_await engine::WaitForSeconds{kCoinSoundSeconds};
    if (engine::AudioSource* coins = sound->coinLoopSource.Get()) coins->Stop();
}

// --- rewarded grants -------------------------------------------------------------------------------

void GameOverManager::GrantDoubleEarnings() {
    // Before the results finalEarnings is not settled yet, and a second grant would pay it again.
    if (!resultsShown_ || doubleGranted_) return;
    doubleGranted_ = true;
    // The first payment was made in AddRideTotals, so earnings of 1300 bring 2600 altogether.
    PlayerProgress::EarnCash(finalEarnings);
    SaveProgress();
    // The same number that totalDoubleText already announced.
    shownTotal_ = Utility::SaturatingAdd(baseTotalCash, baseTotalCash);
    SetLabel(totalMoneyText, Grouped(shownTotal_));
    SetShown(button_2x, false);
    SetLabel(rewardedCashText, std::string(RideTexts::kRewardedCashPrefix) +
                                   std::to_string(AdAndAnalyticsManager::rewardAmount) + RideTexts::kCurrencySuffix);
    SetShown(button_CashRewardedAd, true);
}

void GameOverManager::GrantAdCash() {
    // Read once, so that the payment, the saved balance and the animation agree on one amount.
    const int amount = AdAndAnalyticsManager::rewardAmount;
    PlayerProgress::EarnCash(amount);
    SaveProgress();
    // The old number is kept for the animation while shownTotal_ moves to the end value at once. A
    // further grant during the count-up therefore starts from the full total.
    const int from = shownTotal_;
    shownTotal_ = Utility::SaturatingAdd(shownTotal_, amount);
    // With the object inactive there is no count-up to watch, so the label gets its final number
    // directly.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(CashPayoutRoutine(from, amount));
    } else {
        SetLabel(totalMoneyText, Grouped(shownTotal_));
    }
}

engine::Routine GameOverManager::CashPayoutRoutine(int from, int amount) {
    SetShown(emptyPanel, true);
    if (amount > 0) {
        if (engine::Object* particles = cashParticles.Get()) {
            particles->SetActive(true);
            // Null when the particles have no RectTransform; they then play where they are.
            // Otherwise they are attached to the total label and centred on it.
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
    // 64 bits keep the sum from overflowing; ClampToInt brings it back into range for the label.
    const std::int64_t to = static_cast<std::int64_t>(from) + amount;
    while (elapsed < kPayoutCountUp) {
        // Runs from 0 to just under 1. Counting from 1000 with an amount of 500, the label shows
        // 1250 after 0.375 s.
        const float t = elapsed / kPayoutCountUp;
        SetLabel(totalMoneyText, Grouped(Utility::ClampToInt(from + static_cast<std::int64_t>(std::llround(
                                                                            static_cast<double>(amount) * t)))));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime;
    }
    // The loop ends without having drawn t = 1, so the exact end value is set here.
    SetLabel(totalMoneyText, Grouped(Utility::ClampToInt(to)));
    co_await engine::WaitForSeconds{kPayoutTail - kPayoutCountUp};

    SetShown(emptyPanel, false);
    SetShown(cashParticles, false);
}

}  // namespace game
