#pragma once
// A launched game with a ride scene around the ride rules: the catalogue's bikes have templates
// (a tagged object with a bike component that a test drives by setting its fields), the spawner
// holds a road block, and the rules are created as the ride scene creates them. Steps are
// physics steps (one frame of 0.02 s each).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/resources/GameTypes.h"
#include "game/resources/RoadBlock.h"
#include "tests/support/GameFixture.h"

#include "engine/core/Object.h"

#include "game/ride/bike/BikeController.h"
#include "game/ride/rules/PlayManager.h"

namespace game { class Level; }

namespace testsupport {

class RideFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a template for every catalogue bike; the bike component is disabled unless
    // `liveBike`, so that only the test moves it.
    static void RegisterBikeTemplates(bool liveBike = false);
    static game::RoadBlock OneWayBlock();
    static game::RoadBlock TwoWayBlock();

    // The selected career level, given this objective and limits (the rest as built in).
    game::Level& SelectCareerLevel(int index, game::MissionObjective objective, float km, int duration,
                                   int targetCount = 0, int cpCount = 0, int cpTimeIncrement = 0, int timeForGold = 0);

    // Creates the spawner with the block and the rules (which spawn the bike, and place copies of
    // the gate and finish-line templates) in the active scene; then plays the first frame unless
    // told not to.
    // A ride that is still there is left first (see LeaveRide).
    game::PlayManager* StartRide(game::Mode mode, bool playFirstFrame = true);
    // Destroys the rules, the bike, the spawner and the ride flow, and plays the frame that
    // removes them.
    void LeaveRide();
    // Positions of the placed copies of a template (active objects of that name).
    static std::vector<engine::Vector3> CopiesOf(const engine::Ref<engine::Object>& original);
    // The first countdown is over: timers and objectives run.
    void EndCountdown();

    // The game's end and a new launch (only what was flushed survives), with the bike templates
    // and the gate and finish-line templates made again; no ride is running.
    void Relaunch();

    // Sets the bike's speed (km/h), lane and wheelie for the next steps.
    void Ride(float kmh, bool oppositeLane = false, bool wheeling = false);
    void PlaceBikeAt(float z);
    void Step(int steps = 1);

    // Inactive templates of a checkpoint gate and of the finish line.
    engine::Ref<engine::Object> gateTemplate;
    engine::Ref<engine::Object> finishTemplate;
    engine::Ref<game::PlayManager> rules;
    engine::Ref<game::BikeController> bike;
    game::RoadBlock roadBlock = OneWayBlock();
    // Error and warning lines logged since SetUp.
    std::vector<std::string> errors;

private:
    void Prepare();
    int logId_ = 0;
};

}  // namespace testsupport
