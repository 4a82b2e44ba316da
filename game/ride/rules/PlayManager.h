#pragma once
// The referee of one ride. On the scene's creation it spawns the player's bike, resets the ride
// state, fetches the selected career level, sets the time limit, lays out checkpoints and the
// finish line of a Finish_in_Time level, chooses the traffic's road block and fixes the road
// edges. Once per physics step it scores the ride, runs the timers, tests the mode's objective and
// ends the ride through the ride flow. Traffic reports each close overtake here. Nothing is saved
// here but the ride counter.
//
// One per ride scene, reached through GetInstance.
// Works in: Awake (set-up), Start (climate, road texture, interstitial preload), FixedUpdate.
// Without a bike (no template at all) it scores nothing and ends nothing.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/resources/GameTypes.h"
#include "game/resources/RideTypes.h"
#include "game/ride/common/RideExecutionOrder.h"
#include "game/state/CreateSingleton.h"

namespace game {

class BikeController;
class Level;

class PlayManager : public CreateSingleton<PlayManager> {
public:
    int ExecutionOrder() const override { return RideExecutionOrder::kPlayManager; }

    // --- templates ---
    engine::Ref<engine::Object> checkPointTemplate;
    engine::Ref<engine::Object> finishLineTemplate;

    // --- the ride's tallies ---
    // True until the first start countdown ends: no timer or objective runs, the pedals give
    // nothing and the ride cannot be paused.
    bool isOnFirstCountdown = true;
    float score = 0.0f;
    // World z of the bike.
    float distanceInMeters = 0.0f;
    int combo = 0;
    int overtakeCount = 0;
    // km/h, counted above 40 km/h.
    float maxSpeedAchieved = 0.0f;
    float totalWheelieTimer = 0.0f;
    ScoreBoost scoreBoostState = ScoreBoost::None;

    // --- timers (seconds) ---
    // At or above the high-speed threshold: current run and whole ride.
    float curHighSpeedTimer = 0.0f;
    float totalHighSpeedTimer = 0.0f;
    // In the opposite lane at 30 km/h or more: current run and whole ride.
    float curOpposingLaneTimer = 0.0f;
    float totalOpposingLaneTimer = 0.0f;
    // Runs down in Career and TimeTrial; 100 in the other modes.
    float timeLeft = 0.0f;
    float gamePlayTime = 0.0f;

    // --- objective ---
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    bool isMissionAlreadyCompletedBefore = false;
    // Seconds left in the combo window.
    float comboTimer = 3.5f;
    // Seconds without throttle in Endless with manual throttle; 200 after it ended the ride.
    float endlessNonThrottleTime = 0.0f;
    // Display speed (km/h) at the crash, written by the bike.
    float speedOnCrash = 0.0f;

    // --- the bike and the level ---
    engine::Ref<BikeController> playerBike;
    // The selected career level in the career table (not owned), fetched in every mode.
    Level* currentLevel = nullptr;
    // z of each checkpoint, in order, and whether it was reached.
    std::vector<float> checkpointPositions;
    std::vector<bool> checkpointReached;

    float GetScore() const;
    // vehicleOnLeft: the overtaken vehicle's x is smaller than the bike's.
    void RegisterOvertake(bool vehicleOnLeft);

    // --- the ride's formulas ---
    // Score multiplier of a boost state; a wheelie's depends on speed and lane.
    static float ScoreMultiplier(ScoreBoost boost, bool fast, bool onOppositeLane);
    // Score factor per cubed km/h: lower in Endless.
    static float ScoreFactor(Mode mode);
    // Points of one close overtake at this speed (km/h) with the combo it completes.
    static int OvertakePoints(float kmh, int comboCount, bool wheeling, bool onOppositeLane);
    // Name of the road block of a location and traffic direction.
    static const char* RoadBlockName(Location location, TrafficDirection direction);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ResetRide();
    void SpawnBike();
    void PlaceCheckpointsAndFinish();
    void FixRoadEdges();
    // Scoring, distance, combo and timers of one step (only while the race runs).
    void ScoreStep(float dt);
    void RunModeRules(float dt);
    void RunCareerRules(float dt);
    void TestObjective();
    void CompleteMission();
    void PlaceFinishLine(float z);
    float BikeDisplaySpeed() const;
    float BikeZ() const;
    bool BikeWheeling() const;
    bool BikeOnOppositeLane() const;
    int TargetCount() const;
};

}  // namespace game
