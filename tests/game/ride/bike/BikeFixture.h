#pragma once
// The bike tests' fixture: the engine and every static state class back to their defaults before
// and after each test, with a ride under way on a plain road (buttons, automatic throttle and
// gears).
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/resources/RideTexts.h"
#include "game/state/ControlSettings.h"
#include "tests/game/ride/bike/BikeRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

class BikeFixture : public EngineFixture {
protected:
    void SetUp() override {
        ResetEngineAndGameState();
        game::ControlSettings::controlScheme = game::ControlScheme::Buttons;
        game::ControlSettings::throttleMode = game::ThrottleMode::Auto;
        game::ControlSettings::gearMode = game::GearMode::Auto;
        // Not the very first ride: the controls help, which stops time, is not shown.
        engine::PlayerPrefs::SetInt(game::RideTexts::kControlsHelpCountKey, 1);
    }
    void TearDown() override { ResetEngineAndGameState(); }
};

}  // namespace testsupport
