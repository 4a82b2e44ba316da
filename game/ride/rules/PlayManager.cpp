/*
 * Sets up and referees one ride: Awake fills the state that each physics step then reads and
 * changes. ScoreStep turns the bike's speed, lane and wheelie into score, distance, combo and
 * timers, and RunModeRules judges them afterwards, so the objective test sees the same step's
 * numbers. RegisterOvertake is called from outside the step and feeds the same combo, score and
 * timeLeft. timeLeft is the shared clock: the career and time-trial rules drain it, checkpoints
 * and overtakes refill it, and CompleteMission drops it to -1.
 */
#include "game/ride/rules/PlayManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/resources/RideRulesTexts.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/look/SetRoadTexture.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/BikeManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/Level.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/SaveSystem.h"
#include "game/state/SoundController.h"
#include "game/state/Utility.h"
#include "game/services/AdAndAnalyticsManager.h"

namespace game {

namespace {

// The bike starts in the middle of the first lane of its side.
constexpr float kBikeStartX = 1.48092f;
// Checkpoint gates stand just above the road, the finish line a little higher.
constexpr float kCheckpointHeight = 0.01f;
constexpr float kFinishLineHeight = 0.2f;
// Room between the outer lanes' edges and the road's edges.
constexpr float kRoadEdgeMargin = 0.2f;

// Speeds (km/h) of the scoring rules.
constexpr float kScoringSpeed = 40.0f;
constexpr float kOppositeLaneSpeed = 30.0f;
// Seconds of the combo window, restarted by every overtake.
constexpr float kComboWindow = 3.5f;
// The time of the career and time-trial clocks counts as out below this.
constexpr float kTimeOutBelow = 0.01f;
// Endless with manual throttle: seconds without throttle that end the ride, and the mark left
// after it did.
constexpr float kEndlessIdleLimit = 180.0f;
constexpr float kEndlessIdleEnded = 200.0f;
// The value of timeLeft once the objective is met.
constexpr float kTimeLeftAfterCompletion = -1.0f;
// Seconds a wheeling overtake adds in the timed modes.
constexpr float kWheelieOvertakeSeconds = 3.0f;
// Also the starting time of TimeTrial, which counts it down; no rule here reads it in Endless or
// Relax.
constexpr float kTimeLeftUntimed = 100.0f;

InGameUIManager* Hud() { return InGameUIManager::Instance.Get(); }

std::string CountText(int remaining) { return std::to_string(std::max(remaining, 0)); }

std::string TemplatePath(const BikeValues& bike) { return std::string(RideTexts::kBikeTemplateFolder) + bike.templateName; }

// The bike of a catalogue entry at its start, or null when the entry has no template.
engine::Object* InstantiateBike(const BikeValues* bike, const engine::Vector3& at) {
    if (!bike) return nullptr;
    const std::string path = TemplatePath(*bike);
    // Tested before instantiating, so that a catalogue entry without a template gives null and
    // SpawnBike can fall back to another bike.
    if (!engine::Templates::IsRegistered(path)) return nullptr;
    return engine::Object::Instantiate(path, at, engine::Quaternion::Identity());
}

// A copy of a scene template at a local position.
void PlaceCopy(const engine::Ref<engine::Object>& original, const engine::Vector3& localPosition) {
    const engine::Object* source = original.Get();
    if (!source) return;
    engine::Object* copy = engine::Object::Instantiate(source);
    if (!copy) return;
    copy->transform().SetLocalPosition(localPosition);
    // Templates may wait inactive in the scene; their copies stand on the road.
    copy->SetActive(true);
}

}  // namespace

float PlayManager::GetScore() const { return score; }

// ScoreStep lets a wheelie take precedence, which hides whether the bike is also fast or in the
// opposite lane; the two flags bring that back. A wheelie with both gives 4.0, with one 2.4, with
// neither 1.4. For the other states the flags change nothing.
float PlayManager::ScoreMultiplier(ScoreBoost boost, bool fast, bool onOppositeLane) {
    switch (boost) {
        case ScoreBoost::One: return 1.4f;
        case ScoreBoost::Two: return 1.8f;
        case ScoreBoost::Wheelie:
            if (fast && onOppositeLane) return 4.0f;
            return (fast || onOppositeLane) ? 2.4f : 1.4f;
        case ScoreBoost::None:
        default: return 1.0f;
    }
}

// The factor is applied to the cubed speed once per physics step: at 100 km/h, 1,000,000 times
// 7e-7 gives 0.7 points a step, or 0.4 in Endless, before the multiplier.
float PlayManager::ScoreFactor(Mode mode) { return mode == Mode::Endless ? 4e-7f : 7e-7f; }

// Speed and combo each set a ceiling and the lower one counts: at 150 km/h the speed term is 1500,
// but a combo of 3 allows 300, doubled for a wheelie to 600 and tripled in the opposite lane to
// 1800. At 75 km/h or less the speed term is zero or below and the overtake earns 0.
int PlayManager::OvertakePoints(float kmh, int comboCount, bool wheeling, bool onOppositeLane) {
    // The speed term, in 64 bits so that no speed can overflow it; a slow overtake earns
    // nothing rather than taking points away.
    const float speedTerm = (kmh - 100.0f) * 20.0f + 500.0f;
    // An infinite or NaN term counts as 0, because converting it to an integer is undefined; the
    // clamp keeps finite terms within range of the conversion.
    const std::int64_t bySpeed =
        std::isfinite(speedTerm) ? static_cast<std::int64_t>(std::clamp(speedTerm, -1e9f, 1e9f)) : 0;
    std::int64_t points = std::min<std::int64_t>(bySpeed, static_cast<std::int64_t>(comboCount) * 100);
    points = std::max<std::int64_t>(points, 0) / 10 * 10;
    if (wheeling) points *= 2;
    if (onOppositeLane) points *= 3;
    return Utility::ClampToInt(points);
}

const char* PlayManager::RoadBlockName(Location location, TrafficDirection direction) {
    const bool twoWay = direction == TrafficDirection::TwoWay;
    if (location == Location::City) return twoWay ? RideTexts::kRoadBlockCityTwoWay : RideTexts::kRoadBlockCityOneWay;
    return twoWay ? RideTexts::kRoadBlockTwoWay : RideTexts::kRoadBlockOneWay;
}

// --- set-up ----------------------------------------------------------------------------------

void PlayManager::Awake() {
    instance = this;
    AdAndAnalyticsManager::HideEveryBanner();
    // Must come before the set-up below: it zeroes timeLeft and empties the checkpoint lists,
    // which the career branch then fills.
    ResetRide();
    SpawnBike();
    RideSettings::Reset();
    SoundController::GetInstance()->FadeInAll();
    currentLevel = &Levels::GetInstance()->GetSelectedLevel();

    if (RideSettings::mode == Mode::Career) {
        timeLeft = static_cast<float>(currentLevel->duration);
        isMissionAlreadyCompletedBefore = currentLevel->IsCompleted();
        if (currentLevel->missionType == MissionObjective::Finish_in_Time) PlaceCheckpointsAndFinish();
    } else {
        timeLeft = kTimeLeftUntimed;
    }

    TransportCorporation* traffic = TransportCorporation::GetInstance();
    traffic->SelectRoadBlock(RoadBlockName(RideSettings::location, RideSettings::trafficDirection));
    // Reads the traffic's roadBlock, so the block has to be selected first.
    FixRoadEdges();

    GameSettings::ridesStarted = Utility::SaturatingAdd(GameSettings::ridesStarted, 1);
    PlayerProgress::rideStartCount = Utility::SaturatingAdd(PlayerProgress::rideStartCount, 1);
    SaveSystem::SaveRideCounter();
    SaveSystem::SaveToDisk();

    if (InGameUIManager* hud = Hud()) {
        hud->SetOvertakeText(CountText(currentLevel->targetCount - overtakeCount));
        hud->SetTargetDistanceText(Utility::FormatFloat(currentLevel->totalDistanceInKm));
    }
}

void PlayManager::Start() {
    ClimateControl::GetInstance()->ApplyClimate();
    if (SetRoadTexture* road = SetRoadTexture::instance.Get()) road->ApplyRoadTexture();
    AdAndAnalyticsManager::PreloadWinFailInterstitial();
}

void PlayManager::ResetRide() {
    isOnFirstCountdown = true;
    score = 0.0f;
    distanceInMeters = 0.0f;
    combo = 0;
    overtakeCount = 0;
    maxSpeedAchieved = 0.0f;
    gamePlayTime = 0.0f;
    endlessNonThrottleTime = 0.0f;
    totalWheelieTimer = 0.0f;
    curHighSpeedTimer = 0.0f;
    totalHighSpeedTimer = 0.0f;
    curOpposingLaneTimer = 0.0f;
    totalOpposingLaneTimer = 0.0f;
    timeLeft = 0.0f;
    isMissionCompleted = false;
    isMissionCompletedWithStar = false;
    scoreBoostState = ScoreBoost::None;
    checkpointPositions.clear();
    checkpointReached.clear();
}

void PlayManager::SpawnBike() {
    // Driving on the left mirrors the start lane to x = -1.48092. Starting at z = 0 lets the
    // bike's z serve as the distance ridden.
    const engine::Vector3 start(GameSettings::driveOnLeft ? -kBikeStartX : kBikeStartX, 0.0f, 0.0f);
    BikeManager* catalogue = BikeManager::GetInstance();
    const BikeValues* selected = catalogue->GetBikeAt(RideSettings::selectedBikeIndex);
    engine::Object* bikeObject = InstantiateBike(selected, start);
    if (!bikeObject) {
        const std::string wanted = selected ? TemplatePath(*selected)
                                            : std::string(RideRulesTexts::kNoCatalogueEntryPrefix) +
                                                  std::to_string(RideSettings::selectedBikeIndex);
        engine::Log::Error(std::string(RideRulesTexts::kMissingBikeTemplatePrefix) + wanted +
                           RideRulesTexts::kMissingBikeTemplateSuffix);
        const BikeValues* first = catalogue->GetBikeAt(0);
        // The pointers are equal when entry 0 was itself the one that failed, and then it is not
        // tried again.
        if (first != selected) bikeObject = InstantiateBike(first, start);
        // The bike's stats and the results go by the bike actually ridden.
        if (bikeObject) RideSettings::selectedBikeIndex = 0;
    }
    if (!bikeObject) {
        engine::Log::Error(RideRulesTexts::kNoBikeError);
        return;
    }
    playerBike = bikeObject->GetComponentInChildren<BikeController>();
    if (!playerBike) engine::Log::Error(std::string(RideRulesTexts::kTemplateWithoutBikePrefix) + bikeObject->name());
}

void PlayManager::PlaceCheckpointsAndFinish() {
    const int count = std::max(currentLevel->cpCount, 0);
    const float total = currentLevel->totalDistanceInMeters;
    for (int i = 1; i <= count; ++i) {
        // The gates cut the distance into count + 1 equal parts: 3 gates over 4000 m stand at
        // 1000, 2000 and 3000, with the finish at 4000. The + 1 also keeps the divisor above zero
        // when there are no gates.
        const float z = total / static_cast<float>(count + 1) * static_cast<float>(i);
        PlaceCopy(checkPointTemplate, engine::Vector3(0.0f, kCheckpointHeight, z));
        // The z is recorded even if no gate could be placed, because TestObjective credits time by
        // these positions and not by the gate objects. The two lists must grow together, index for
        // index.
        checkpointPositions.push_back(z);
        checkpointReached.push_back(false);
    }
    PlaceFinishLine(total);
}

void PlayManager::PlaceFinishLine(float z) {
    PlaceCopy(finishLineTemplate, engine::Vector3(0.0f, kFinishLineHeight, z));
}

void PlayManager::FixRoadEdges() {
    const RoadBlock& block = TransportCorporation::GetInstance()->roadBlock;
    // Calling back() or front() on an empty list is undefined; without lanes the road edges keep
    // their previous values.
    if (block.lanes.empty()) {
        engine::Log::Warning(std::string(RideRulesTexts::kRoadBlockWithoutLanes) + block.segmentName);
        return;
    }
    const float halfLane = block.laneWidth * 0.5f;
    // The edge is the outer lane's centre plus half a lane and the margin: a last lane at 4.5 with
    // a width of 3 gives 4.5 + 1.5 + 0.2 = 6.2. This counts on the list ending with the rightmost
    // lane.
    RideSettings::roadMaxX = block.lanes.back() + halfLane + kRoadEdgeMargin;
    const bool twoWay = RideSettings::trafficDirection == TrafficDirection::TwoWay && !block.oppositeLanes.empty();
    // On a two-way road the left edge lies beyond the last opposite lane, so -4.5 gives -6.2;
    // otherwise it lies beyond the first own lane, so 1.5 gives -0.2.
    const float leftLane = twoWay ? block.oppositeLanes.back() : block.lanes.front();
    RideSettings::roadMinX = leftLane - halfLane - kRoadEdgeMargin;
}

// --- each physics step -----------------------------------------------------------------------------

void PlayManager::FixedUpdate() {
    const float dt = engine::Time::deltaTime;
    if (GameSettings::rideCountdownEnabled) PlayerProgress::countdownSeconds -= dt;
    if (RideSettings::raceState == RaceState::Running && playerBike) ScoreStep(dt);
    if (isOnFirstCountdown) return;
    RunModeRules(dt);
}

void PlayManager::ScoreStep(float dt) {
    const float v = BikeDisplaySpeed();
    const bool onOpp = BikeOnOppositeLane();
    const bool fast = v >= RideSettings::highSpeedThreshold;
    const bool wheeling = BikeWheeling();
    gamePlayTime += dt;

    // Career rides get no boost, so their multiplier stays at 1.0. In the other modes a wheelie
    // outranks speed and lane, and speed and lane together outrank either alone.
    if (RideSettings::mode == Mode::Career) {
        scoreBoostState = ScoreBoost::None;
    } else if (wheeling) {
        scoreBoostState = ScoreBoost::Wheelie;
    } else if (fast && onOpp) {
        scoreBoostState = ScoreBoost::Two;
    } else {
        scoreBoostState = (fast || onOpp) ? ScoreBoost::One : ScoreBoost::None;
    }

    if (v > kScoringSpeed) {
        const float m = ScoreMultiplier(scoreBoostState, fast, onOpp);
        // The gain is not scaled by dt, so a different physics step rate changes how fast the
        // score grows. Because of the cube, 200 km/h earns eight times as much as 100 under the
        // same multiplier.
        score += m * (v * v * v) * ScoreFactor(RideSettings::mode);
        if (v > maxSpeedAchieved) maxSpeedAchieved = v;
    }
    if (wheeling) totalWheelieTimer += dt;
    distanceInMeters = BikeZ();

    // Dropping below the high-speed threshold breaks the combo at once, even with time left in the
    // window.
    if (!fast) combo = 0;
    if (comboTimer > 0.0f) {
        comboTimer -= dt;
    } else if (combo > 0) {
        combo = 0;
    }

    if (fast) {
        curHighSpeedTimer += dt;
        totalHighSpeedTimer += dt;
    } else {
        curHighSpeedTimer = 0.0f;
    }
    if (v >= kOppositeLaneSpeed && onOpp) {
        curOpposingLaneTimer += dt;
        totalOpposingLaneTimer += dt;
    } else {
        curOpposingLaneTimer = 0.0f;
    }
}

void PlayManager::RunModeRules(float dt) {
    switch (RideSettings::mode) {
        case Mode::TimeTrial:
            timeLeft = std::max(timeLeft - dt, 0.0f);
            if (timeLeft < kTimeOutBelow) {
                GameSettings::timeRanOut = true;
                GameUI::GetInstance()->EndRide();
            }
            break;
        case Mode::Endless:
            // Other throttle modes are exempt. While the race is not running the idle time stands
            // still without being reset; a step with gas clears it, so the limit applies to one
            // unbroken idle stretch.
            if (ControlSettings::throttleMode != ThrottleMode::Manual || RideSettings::raceState != RaceState::Running) {
                break;
            }
            if (GameInput::GetInstance()->gasPressed) {
                endlessNonThrottleTime = 0.0f;
            } else {
                endlessNonThrottleTime += dt;
                if (endlessNonThrottleTime > kEndlessIdleLimit) {
                    GameUI::GetInstance()->EndRide();
                    endlessNonThrottleTime = kEndlessIdleEnded;
                }
            }
            break;
        case Mode::Relax: break;
        case Mode::Career: RunCareerRules(dt); break;
    }
}

void PlayManager::RunCareerRules(float dt) {
    timeLeft = std::max(timeLeft - dt, 0.0f);
    if (timeLeft < kTimeOutBelow) {
        // CompleteMission leaves timeLeft at -1, which the clamp above turns to 0, so the step
        // after a success comes through here too. The raceState test keeps an already finished
        // ride from being marked as out of time.
        if (RideSettings::raceState != RaceState::Finished) GameSettings::timeRanOut = true;
        GameUI::GetInstance()->EndRide();
        // Leaving here skips the objective once the time is out, which also keeps a met objective
        // from completing again and placing another finish line.
        return;
    }
    TestObjective();
}

void PlayManager::TestObjective() {
    if (!currentLevel) return;
    const Level& level = *currentLevel;
    switch (level.missionType) {
        case MissionObjective::Finish_in_Time: {
            if (level.totalDistanceInMeters - distanceInMeters <= 0.0f) {
                CompleteMission();
                return;
            }
            // Finds the earliest gate not yet reached, so gates are credited in order and at most
            // one per step; a bike that passed two at once gets the second on the next step.
            const auto next = std::find(checkpointReached.begin(), checkpointReached.end(), false);
            if (next == checkpointReached.end()) return;
            const auto index = static_cast<std::size_t>(next - checkpointReached.begin());
            if (index >= checkpointPositions.size() || checkpointPositions[index] > distanceInMeters) return;
            *next = true;
            timeLeft += static_cast<float>(level.cpTimeIncrement);
            if (InGameUIManager* hud = Hud()) hud->OnCheckpointReached(std::to_string(level.cpTimeIncrement));
            return;
        }
        case MissionObjective::Y_Overtakes_in_X_Secs:
            if (level.targetCount - overtakeCount <= 0) {
                CompleteMission();
                PlaceFinishLine(BikeZ());
            }
            return;
        case MissionObjective::Y_MaxCombo_in_X_Secs:
            // Judged on the running combo, which ScoreStep sets back to 0 when the bike slows or
            // the window ends; the overtake count tested above does not fall during a ride.
            if (level.targetCount - combo <= 0) {
                CompleteMission();
                PlaceFinishLine(BikeZ());
            }
            if (InGameUIManager* hud = Hud()) hud->SetTargetComboText(CountText(level.targetCount - combo));
            return;
        case MissionObjective::Y_Distance_in_X_Secs: {
            const float remaining = level.totalDistanceInMeters - distanceInMeters;
            // There is no return in this branch, so the display below still gets its last update,
            // to 0.
            if (remaining <= 0.0f) {
                CompleteMission();
                PlaceFinishLine(BikeZ());
            }
            if (InGameUIManager* hud = Hud()) {
                // Rounded half to even (the default rounding mode), never shown below zero.
                const float metres = std::max(std::nearbyint(remaining), 0.0f);
                hud->SetTargetDistanceText(std::to_string(static_cast<long long>(metres)) + RideTexts::kMetresSuffix);
            }
            return;
        }
    }
}

void PlayManager::CompleteMission() {
    isMissionCompleted = true;
    // Must precede the next line, which overwrites timeLeft. With timeForGold at 10, finishing
    // with 12.5 seconds left earns the star and with 8 does not.
    isMissionCompletedWithStar = timeLeft >= static_cast<float>(currentLevel->timeForGold);
    timeLeft = kTimeLeftAfterCompletion;
    GameUI::GetInstance()->EndRide();
}

// --- overtakes ----------------------------------------------------------------------------------

void PlayManager::RegisterOvertake(bool vehicleOnLeft) {
    // Scoring stops with the end of the ride.
    if (RideSettings::mode == Mode::Relax || RideSettings::raceState == RaceState::Finished) return;
    const float v = playerBike ? playerBike->curSpeed * RideSettings::speedFactor : 0.0f;
    const bool wheeling = BikeWheeling();
    const bool onOpp = BikeOnOppositeLane();

    comboTimer = kComboWindow;
    // Raised before the points are worked out, so a first overtake counts as combo 1 and is capped
    // at 100 points before the wheelie and lane factors.
    combo = Utility::SaturatingAdd(combo, 1);
    overtakeCount = Utility::SaturatingAdd(overtakeCount, 1);
    InGameUIManager* hud = Hud();
    if (hud) {
        hud->SetOvertakeText(CountText(TargetCount() - overtakeCount));
        hud->SetComboText(std::to_string(combo));
    }

    const int points = OvertakePoints(v, combo, wheeling, onOpp);
    score += static_cast<float>(points);

    std::string text;
    bool addSeconds = false;
    if (RideSettings::mode == Mode::Career || RideSettings::mode == Mode::TimeTrial) {
        if (wheeling) {
            timeLeft += kWheelieOvertakeSeconds;
            text = RideTexts::kWheelieBonusText;
        } else {
            // The reward grows with the run: three overtakes in a row add 1, 2 and 3 seconds, 6 in
            // all. A wheelie adds its fixed seconds instead, whatever the combo. The points were
            // already added to the score in either case.
            timeLeft += static_cast<float>(combo);
            text = std::string(RideTexts::kBonusPrefix) + std::to_string(combo);
        }
        addSeconds = true;
    } else {
        text = std::string(RideTexts::kBonusPrefix) + std::to_string(points);
    }
    if (hud) hud->ShowPopUpMessage(text, !vehicleOnLeft, addSeconds);
}

// --- the bike --------------------------------------------------------------------------------------

float PlayManager::BikeDisplaySpeed() const { return playerBike ? playerBike->GetDisplaySpeed() : 0.0f; }

// Without a bike the last known distance is returned, so distanceInMeters does not jump back to
// zero.
float PlayManager::BikeZ() const { return playerBike ? playerBike->GetPositionZ() : distanceInMeters; }

bool PlayManager::BikeWheeling() const { return playerBike && playerBike->wheelieState == WheelieState::Wheeling; }

bool PlayManager::BikeOnOppositeLane() const { return playerBike && playerBike->isOnOppositeLane; }

// Zero without a level; CountText then shows 0 instead of a negative remainder.
int PlayManager::TargetCount() const { return currentLevel ? currentLevel->targetCount : 0; }

}  // namespace game
