#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "game/resources/GameTypes.h"
#include "game/state/ControlSettings.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"

namespace {

using engine::QualitySettings;
using game::ControlScheme;
using game::ControlSettings;
using game::GameSettings;
using game::QualityLevel;
using game::RideSettings;
using game::ThrottleMode;

class StateSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        RideSettings::ResetToClassDefaults();
        GameSettings::ResetToClassDefaults();
        ControlSettings::ResetToClassDefaults();
    }
    void TearDown() override { engine::Engine::Reset(); }
};

struct QualityCase {
    QualityLevel level;
    int engineLevel;
    bool weatherKept;  // whether weather effects that are on stay on
};

TEST_F(StateSettingsTest, QualityLevelSetsTheEngineLevelAndSwitchesWeatherOffBelowHigh) {
    const std::vector<QualityCase> cases = {
        {QualityLevel::High, 3, true},
        {QualityLevel::Medium, 2, false},
        {QualityLevel::Low, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Start from an engine level that none of the three maps to.
        QualitySettings::SetQualityLevel(5);
        GameSettings::weatherEffects = true;
        GameSettings::qualityLevel = c.level;

        GameSettings::ApplyQualityLevel();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.engineLevel);
        EXPECT_EQ(GameSettings::weatherEffects, c.weatherKept);

        // The player switches weather on again; applying the same level again decides anew.
        GameSettings::weatherEffects = true;
        GameSettings::ApplyQualityLevel();
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.engineLevel);
        EXPECT_EQ(GameSettings::weatherEffects, c.weatherKept);

        // Weather that is off is never switched on by any level.
        GameSettings::weatherEffects = false;
        GameSettings::ApplyQualityLevel();
        EXPECT_FALSE(GameSettings::weatherEffects);
    }
}

TEST_F(StateSettingsTest, BackToHighLeavesWeatherOffUntilThePlayerSwitchesItOn) {
    GameSettings::weatherEffects = true;
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::High}) {
        GameSettings::qualityLevel = level;
        GameSettings::ApplyQualityLevel();
    }
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(GameSettings::weatherEffects);

    GameSettings::weatherEffects = true;
    GameSettings::ApplyQualityLevel();
    EXPECT_TRUE(GameSettings::weatherEffects);
}

struct HintCase {
    std::string name;
    ControlScheme scheme;
    ThrottleMode throttle;
    bool allowed;
    bool suppressed;
    bool expected;
};

TEST_F(StateSettingsTest, ControlHintsOnlyForTiltWithThrottleButtonsWhileAllowedAndNotSuppressed) {
    const std::vector<HintCase> cases = {
        {"tilt, manual throttle", ControlScheme::Tilt, ThrottleMode::Manual, true, false, true},
        {"automatic throttle", ControlScheme::Tilt, ThrottleMode::Auto, true, false, false},
        {"not allowed", ControlScheme::Tilt, ThrottleMode::Manual, false, false, false},
        {"suppressed", ControlScheme::Tilt, ThrottleMode::Manual, true, true, false},
        {"buttons", ControlScheme::Buttons, ThrottleMode::Manual, true, false, false},
        {"handlebar", ControlScheme::Handlebar, ThrottleMode::Manual, true, false, false},
        {"gamepad", ControlScheme::Gamepad, ThrottleMode::Manual, true, false, false},
        {"buttons, automatic throttle", ControlScheme::Buttons, ThrottleMode::Auto, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlSettings::controlScheme = c.scheme;
        ControlSettings::throttleMode = c.throttle;
        ControlSettings::controlHintsAllowed = c.allowed;
        ControlSettings::controlHintsSuppressed = c.suppressed;
        EXPECT_EQ(ControlSettings::CanShowControlHints(), c.expected);
    }
}

TEST_F(StateSettingsTest, RideResetRestartsTheRideStateAndKeepsTheSelection) {
    RideSettings::raceState = game::RaceState::Finished;
    RideSettings::startPhase = game::StartPhase::Blinking;
    RideSettings::scrapeSuppressed = true;
    RideSettings::mode = game::Mode::TimeTrial;
    RideSettings::location = game::Location::Snow;
    RideSettings::selectedBikeIndex = 4;
    RideSettings::roadMinX = -5.5f;
    RideSettings::roadMaxX = 5.5f;
    RideSettings::trafficWarmedUp = true;
    RideSettings::isRaining = true;
    RideSettings::careerMaxTraffic = 12;

    RideSettings::Reset();

    EXPECT_EQ(RideSettings::raceState, game::RaceState::Running);
    EXPECT_EQ(RideSettings::startPhase, game::StartPhase::Going);
    EXPECT_FALSE(RideSettings::scrapeSuppressed);
    EXPECT_EQ(RideSettings::mode, game::Mode::TimeTrial);
    EXPECT_EQ(RideSettings::location, game::Location::Snow);
    EXPECT_EQ(RideSettings::selectedBikeIndex, 4);
    EXPECT_EQ(RideSettings::roadMinX, -5.5f);
    EXPECT_EQ(RideSettings::roadMaxX, 5.5f);
    EXPECT_TRUE(RideSettings::trafficWarmedUp);
    EXPECT_TRUE(RideSettings::isRaining);
    EXPECT_EQ(RideSettings::careerMaxTraffic, 12);
}

}  // namespace
