// The control handlers, the gamepad buttons of the unlocked features, the back key in every state
// of the ride and the one-time speed hints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/ride/cameras/FollowCamera.h"
#include "game/ride/flow/GameUI.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/input/GameInput.h"
#include "game/ride/rules/PlayManager.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/flow/RideFlowFixture.h"

namespace {

using game::ControlScheme;
using game::GameUI;
using game::Mode;
using game::PlayerProgress;
using game::RaceState;
using game::RideSettings;

// The control tests call the flow's handlers or queue input, then read the result from the input
// state, the bike, the camera or the flow itself. Tests that go through a table start a new game
// for each row, except the first, whose rows share one ride.
class GameUIControlsTest : public testsupport::RideFlowFixture {};

// --- handlers ------------------------------------------------------------------------------------------

TEST_F(GameUIControlsTest, ControlsReachTheInputStateTheBikeAndTheCamera) {
    StartRiding();
    GameUI& flow = *Flow();
    // The rows' functions hold references to these four objects, which stay valid because the ride
    // is not restarted within the test.
    game::GameInput& input = *game::GameInput::GetInstance();
    game::BikeController& bike = *Bike();
    game::FollowCamera& camera = *Camera();
    struct Row {
        const char* name;
        std::function<void()> action;
        // Asked right after the action without a frame in between, so a handler has to take effect
        // during the call itself. After the brake is released, everBrakePressedInGame has to stay
        // set.
        std::function<bool()> holds;
    };
    const std::vector<Row> rows = {
        {"left down", [&] { flow.OnLeftArrowDown(); }, [&] { return input.leftControlHeld; }},
        {"left up", [&] { flow.OnLeftArrowUp(); }, [&] { return !input.leftControlHeld; }},
        {"right down", [&] { flow.OnRightArrowDown(); }, [&] { return input.rightControlHeld; }},
        {"right up", [&] { flow.OnRightArrowUp(); }, [&] { return !input.rightControlHeld; }},
        {"throttle down", [&] { flow.OnThrottleDown(); }, [&] { return input.gasControlHeld; }},
        {"throttle up", [&] { flow.OnThrottleUp(); }, [&] { return !input.gasControlHeld; }},
        {"brake down", [&] { flow.OnBrakeDown(); },
         [&] { return input.brakeControlHeld && input.everBrakePressedInGame; }},
        {"brake up", [&] { flow.OnBrakeUp(); }, [&] { return !input.brakeControlHeld && input.everBrakePressedInGame; }},
        {"horn down", [&] { flow.OnHornDown(); }, [&] { return bike.isHorning; }},
        {"horn up", [&] { flow.OnHornUp(); }, [&] { return !bike.isHorning; }},
        {"wheelie down", [&] { bike.wheelieState = game::WheelieState::Charged; flow.OnWheelieDown(); },
         [&] { return bike.wheelieState == game::WheelieState::Preparing; }},
        {"wheelie up", [&] { flow.OnWheelieUp(); }, [&] { return bike.wheelieState == game::WheelieState::Charged; }},
        {"light on", [&] { EXPECT_TRUE(flow.ToggleLight()); }, [&] { return bike.lights.highBeamOn(); }},
        {"light off", [&] { EXPECT_FALSE(flow.ToggleLight()); }, [&] { return !bike.lights.highBeamOn(); }},
        {"gear up", [&] { bike.ShiftToGear(3); flow.OnGearUpClicked(); },
         [&] { return bike.drivetrain.gearIndex() == 4; }},
        {"gear down", [&] { flow.OnGearDownClicked(); }, [&] { return bike.drivetrain.gearIndex() == 3; }},
        {"look left", [&] { flow.OnLookLeftDown(); }, [&] { return camera.lookYawTarget < 0; }},
        {"look left up", [&] { flow.OnLookLeftUp(); }, [&] { return camera.lookYawTarget == 0; }},
        {"look right", [&] { flow.OnLookRightDown(); }, [&] { return camera.lookYawTarget > 0; }},
        {"look right up", [&] { flow.OnLookRightUp(); }, [&] { return camera.lookYawTarget == 0; }},
    };
    for (const Row& row : rows) {
        row.action();
        EXPECT_TRUE(row.holds()) << row.name;
    }
}

TEST_F(GameUIControlsTest, ControlsBeforeTheRideBindsTheBikeAndCameraDoNothing) {
    // A control runs its release as soon as it is enabled, before the flow's first frame.
    engine::Object* object = engine::Object::Create("Flow");
    // An inactive object keeps the flow from starting up, so its bike and camera stay unbound. The
    // two checks below confirm that before any control is used.
    object->SetActive(false);
    GameUI* flow = object->AddComponent<GameUI>();
    ASSERT_EQ(flow->motorMover.Get(), nullptr);
    ASSERT_EQ(flow->followCamera.Get(), nullptr);
    const std::vector<std::function<void()>> controls = {
        [&] { flow->OnWheelieUp(); },   [&] { flow->OnHornUp(); },       [&] { flow->OnLookLeftUp(); },
        [&] { flow->OnLookRightUp(); }, [&] { flow->OnWheelieDown(); },  [&] { flow->OnHornDown(); },
        [&] { flow->OnLookLeftDown(); }, [&] { flow->OnLookRightDown(); }, [&] { flow->OnGearUpClicked(); },
        [&] { flow->OnGearDownClicked(); }, [&] { flow->SetCameraView(0); },
    };
    // There is nothing to compare afterwards: the test passes if every handler returns without
    // reaching for the missing bike or camera.
    for (const auto& control : controls) control();
    // ToggleLight() reports whether the light is on now, and without a bike there is none to be
    // on.
    EXPECT_FALSE(flow->ToggleLight());
}

// --- gamepad ---------------------------------------------------------------------------------------------

TEST_F(GameUIControlsTest, GamepadButtonsFollowTheUnlockLevels) {
    using game::RideTexts::kGamepadSuffix;
    // A gamepad button goes by the name of the on-screen button with a suffix added.
    const std::string horn = std::string(game::RideTexts::kHornButton) + kGamepadSuffix;
    const std::string wheelie = std::string(game::RideTexts::kWheelieButton) + kGamepadSuffix;
    const std::string lookLeft = std::string(game::RideTexts::kLookLeftButton) + kGamepadSuffix;
    const std::string lookRight = std::string(game::RideTexts::kLookRightButton) + kGamepadSuffix;
    struct Row {
        int level;
        ControlScheme scheme;
        bool forced;
        // The rows sit on both sides of the limits: the wheelie comes between level 7 and 8,
        // looking around between 25 and 26. The horn is missing at level 1 and there at level 4.
        bool horn, wheelie, look;
    };
    const std::vector<Row> rows = {
        {1, ControlScheme::Gamepad, false, false, false, false},
        {4, ControlScheme::Gamepad, false, true, false, false},
        {7, ControlScheme::Gamepad, false, true, false, false},
        {8, ControlScheme::Gamepad, false, true, true, false},
        {25, ControlScheme::Gamepad, false, true, true, false},
        {26, ControlScheme::Gamepad, false, true, true, true},
        // Another scheme reads the gamepad only when forced to (the input state forces it while
        // a controller is connected).
        {30, ControlScheme::Buttons, false, false, false, false},
        {30, ControlScheme::Buttons, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << " scheme " << static_cast<int>(row.scheme)
                                        << (row.forced ? " forced" : ""));
        FreshGame();
        PlayerProgress::playerLevel = row.level;
        game::ControlSettings::controlScheme = row.scheme;
        game::GameSettings::forceGamepadInput = row.forced;
        // The connection has to match the forced flag. The input state sets that flag from the
        // controller, so a mismatch could undo what the row asks for.
        engine::Input::QueueControllerConnected(row.forced);
        StartRiding();
        game::BikeController& bike = *Bike();
        // A wheelie only starts from a charged state, so without this the press would do nothing
        // even at a level that has it unlocked.
        bike.wheelieState = game::WheelieState::Charged;

        engine::Input::QueueButton(horn, true);
        engine::Input::QueueButton(wheelie, true);
        engine::Input::QueueButton(lookLeft, true);
        // Queued buttons take effect in the next frame, so one frame has to pass before the
        // results are read.
        Frames(1);
        EXPECT_EQ(bike.isHorning, row.horn);
        EXPECT_EQ(bike.wheelieState == game::WheelieState::Preparing, row.wheelie);
        EXPECT_EQ(Camera()->lookYawTarget < 0, row.look);

        engine::Input::QueueButton(horn, false);
        engine::Input::QueueButton(wheelie, false);
        engine::Input::QueueButton(lookLeft, false);
        // The left release and the right press arrive in the same frame, and the camera has to end
        // up looking right, not at zero.
        engine::Input::QueueButton(lookRight, true);
        Frames(1);
        EXPECT_FALSE(bike.isHorning);
        // Holds for every row: a wheelie that was being prepared returns to charged on release,
        // and a locked one has not left that state.
        EXPECT_EQ(bike.wheelieState, game::WheelieState::Charged);
        EXPECT_EQ(Camera()->lookYawTarget > 0, row.look);

        engine::Input::QueueButton(lookRight, false);
        Frames(1);
        // With both look buttons up the camera looks ahead again, whether or not the feature is
        // unlocked.
        EXPECT_EQ(Camera()->lookYawTarget, 0.0f);
    }
}

// --- the back key ------------------------------------------------------------------------------------------

TEST_F(GameUIControlsTest, TheBackKeyClosesWhatIsOpenAndOtherwisePauses) {
    enum class Setup { FirstCountdown, Running, Paused, SettingsOpen, Finished };
    struct Row {
        const char* name;
        Setup setup;
        // These two are the hints waiting when the key is pressed. The matching fields ending in
        // Left are what still waits afterwards.
        bool speedHint, careerHint;
        // Half a second after the press:
        bool paused, settingsOpen, speedHintLeft, careerHintLeft;
        RaceState race;
    };
    using R = RaceState;
    const std::vector<Row> rows = {
        {"during the first countdown", Setup::FirstCountdown, false, false, false, false, false, false, R::Running},
        {"riding", Setup::Running, false, false, true, false, false, false, R::Running},
        {"riding with the speed hint", Setup::Running, true, false, false, false, false, false, R::Running},
        {"riding with the career hint", Setup::Running, false, true, false, false, false, false, R::Running},
        {"riding with both hints", Setup::Running, true, true, false, false, false, true, R::Running},
        {"paused", Setup::Paused, false, false, false, false, false, false, R::Running},
        {"paused with a hint", Setup::Paused, true, false, false, false, true, false, R::Running},
        {"settings open", Setup::SettingsOpen, false, false, true, false, false, false, R::Running},
        {"settings open with a hint", Setup::SettingsOpen, true, false, true, false, true, false, R::Running},
        {"after the end", Setup::Finished, false, false, false, false, false, false, R::Finished},
        {"after the end with a hint", Setup::Finished, true, false, false, false, true, false, R::Finished},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        RideSettings::mode = Mode::Endless;
        if (row.setup == Setup::FirstCountdown) {
            // Loads the ride without waiting for the countdown to run out, so the press falls
            // within it.
            LoadRide();
        } else {
            StartRiding();
        }
        GameUI& flow = *Flow();
        // The settings are opened from the pause, so that setup pauses first too.
        if (row.setup == Setup::Paused || row.setup == Setup::SettingsOpen) flow.PauseRide();
        if (row.setup == Setup::SettingsOpen) flow.OnSettingsOpened();
        if (row.setup == Setup::Finished) flow.EndRide();
        // Written straight into the flow after the setup is complete, so a row can have any pair
        // of hints without riding fast for them.
        flow.speedHintPending = row.speedHint;
        flow.careerHintPending = row.careerHint;

        PressBack();
        // Gives a resumed ride time to get its normal speed back before the time scale is read.
        Seconds(0.5f);
        EXPECT_EQ(flow.isPaused, row.paused);
        EXPECT_EQ(Shown(Hud()->pausePanel.Get()), row.paused);
        // A paused ride is recognised by a time scale close to zero, not by an exact value.
        EXPECT_EQ(engine::Time::timeScale < 0.1f, row.paused);
        EXPECT_EQ(flow.isSettingsOpen, row.settingsOpen);
        EXPECT_EQ(flow.speedHintPending, row.speedHintLeft);
        EXPECT_EQ(flow.careerHintPending, row.careerHintLeft);
        EXPECT_EQ(RideSettings::raceState, row.race);
    }
}

TEST_F(GameUIControlsTest, AfterTheFirstHighSpeedTheNextBackPressDoesNotPauseButThePressAfterItDoes) {
    StartRiding();
    GameUI& flow = *Flow();
    // 100 is the lowest speed that raises the hint. The hint then takes the first back press for
    // itself.
    flow.UpdateSpeedHints(100.0f);
    PressBack();
    Seconds(0.4f);
    EXPECT_FALSE(flow.isPaused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    PressBack();
    // Read without waiting: the hint is gone, so this press pauses during the call.
    EXPECT_TRUE(flow.isPaused);
}

TEST_F(GameUIControlsTest, BackWithTheSettingsOpenClosesAndSavesThem) {
    StartRiding();
    GameUI& flow = *Flow();
    flow.PauseRide();
    flow.OnSettingsOpened();
    // Changes a setting while the panel is open, so that closing it has something to save.
    game::ControlSettings::steeringSensitivity = 0.9f;
    PressBack();
    EXPECT_FALSE(flow.isSettingsOpen);
    // No change may be left waiting in memory once the panel is closed.
    EXPECT_EQ(engine::PlayerPrefs::PendingChangeCount(), 0);
    EXPECT_TRUE(flow.isPaused) << "the first press only closes the settings";
}

// --- speed hints -------------------------------------------------------------------------------------------

TEST_F(GameUIControlsTest, TheSpeedHintsAreRaisedOncePerInstallation) {
    struct Row {
        const char* name;
        Mode mode;
        // Counted from zero: 4 is the fifth career level and 3 the fourth.
        int level;
        bool speedSeen;
        float speed;
        bool speedHint, careerHint;
    };
    const std::vector<Row> rows = {
        {"below the threshold", Mode::Endless, 0, false, 99.9f, false, false},
        {"first high speed", Mode::Endless, 0, false, 100.0f, true, false},
        {"seen before", Mode::Endless, 0, true, 130.0f, false, false},
        {"fifth career level, speed hint first", Mode::Career, 4, false, 120.0f, true, false},
        {"fifth career level", Mode::Career, 4, true, 100.0f, false, true},
        {"fifth career level, too slow", Mode::Career, 4, true, 99.0f, false, false},
        {"fourth career level", Mode::Career, 3, true, 120.0f, false, false},
        {"fifth level outside the career", Mode::Endless, 4, true, 120.0f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FreshGame();
        RideSettings::mode = row.mode;
        game::Levels::GetInstance()->selectedMissionIndex = row.level;
        // Set after the new game has been made and before the ride starts, so the flow meets the
        // row's value from its first frame.
        PlayerProgress::highSpeedHintSeen = row.speedSeen;
        StartRiding();
        // The speed is handed in directly, so the bike does not have to reach it.
        Flow()->UpdateSpeedHints(row.speed);
        EXPECT_EQ(Flow()->speedHintPending, row.speedHint);
        EXPECT_EQ(Flow()->careerHintPending, row.careerHint);
        // A raised hint is on disk at once.
        if (row.speedHint || row.careerHint) EXPECT_EQ(engine::PlayerPrefs::PendingChangeCount(), 0);
    }
}

class GameUIHintsAcrossLaunchesTest : public testsupport::RideFlowFixture {};

// Checks the two ways a hint could wrongly return: a new flow within the same game, and a new
// launch that knows only what was saved. Each time the same 140 that raised the hint at first must
// raise nothing.
TEST_F(GameUIHintsAcrossLaunchesTest, ASpeedHintSeenOnceStaysSeenAfterARestartAndANewLaunch) {
    Launch();
    StartRiding();
    Flow()->UpdateSpeedHints(140.0f);
    ASSERT_TRUE(Flow()->speedHintPending);

    // The ride again: a new flow, the same installation.
    Flow()->RestartRide();
    // The restarted ride counts down again, so this waits until it is running before the speed is
    // reported.
    Seconds(kFirstCountdown);
    Flow()->UpdateSpeedHints(140.0f);
    EXPECT_FALSE(Flow()->speedHintPending);

    // The game again, from what reached the disk.
    Quit();
    // Setting the fixture up again in the middle of the test stands for a new process: what was
    // held in memory is gone and the saved data remains.
    RideFlowFixture::SetUp();
    Launch();
    // Checked before any ride starts, so the flag must have come back with the launch itself and
    // not from a new speed report.
    EXPECT_TRUE(PlayerProgress::highSpeedHintSeen);
    StartRiding();
    Flow()->UpdateSpeedHints(140.0f);
    EXPECT_FALSE(Flow()->speedHintPending);
}

}  // namespace
