// The weather of a ride from its look to its effects: the location's climate for the time of
// day, the player's weather switch, the ride's wish for weather and the graphics quality decide
// between rain, snow and a dry ride, and the effects follow that choice from the first frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ride/effects/VisualEffects.h"
#include "game/ride/look/ClimateControl.h"
#include "game/scenes/EffectsBuilder.h"
#include "game/scenes/LookBuilder.h"
#include "game/scenes/WorldMaterials.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

class WeatherChoiceTest : public testsupport::RideWorldFixture {};

TEST_F(WeatherChoiceTest, TheClimateTheSettingsAndTheQualityChooseTheWeatherEffects) {
    struct Case {
        const char* name;
        Location location;
        TimeOfDay time;
        QualityLevel quality;
        bool weatherSwitch;
        bool wanted;
        bool rain;
        bool snow;
        bool speedLines;
    };
    const std::vector<Case> cases = {
        {"a rainy evening on the highway", Location::Highway, TimeOfDay::Evening, QualityLevel::High, true, true, true, false, false},
        {"the highway's noon climate has no weather", Location::Highway, TimeOfDay::Noon, QualityLevel::High, true, true, false, false, true},
        {"snow falls in the snow location", Location::Snow, TimeOfDay::Noon, QualityLevel::High, true, true, false, true, true},
        {"a ride that asks for none", Location::City, TimeOfDay::Evening, QualityLevel::High, true, false, false, false, true},
        {"the player switched weather off", Location::City, TimeOfDay::Night, QualityLevel::High, false, true, false, false, true},
        {"medium quality switches weather off", Location::Highway, TimeOfDay::Evening, QualityLevel::Medium, true, true, false, false, true},
        {"low quality: no weather, no speed lines", Location::Snow, TimeOfDay::Night, QualityLevel::Low, true, true, false, false, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineAndGameState();
        GameSettings::qualityLevel = tc.quality;
        GameSettings::weatherEffects = tc.weatherSwitch;
        GameSettings::ApplyQualityLevel();
        RideSettings::location = tc.location;
        RideSettings::timeOfDay = tc.time;
        RideSettings::weatherWanted = tc.wanted;
        const WorldMaterials materials = WorldMaterials::Make(tc.location);
        ClimateControl* look = LookBuilder::Build(tc.location, materials);
        MakeBike();
        // The ride rules apply the climate on the first frame, before the effects start.
        look->ApplyClimate();
        VisualEffects* effects = EffectsBuilder::Build(*engine::Object::Create("Weather"));
        engine::HeadlessDriver::RunFrames(3, 1.0f / 60.0f);

        EXPECT_EQ(RideSettings::isRaining, tc.rain);
        EXPECT_EQ(RideSettings::isSnowing, tc.snow);
        EXPECT_EQ(static_cast<bool>(effects->rainObject), tc.rain);
        EXPECT_EQ(static_cast<bool>(effects->lensObject), tc.rain);
        EXPECT_EQ(static_cast<bool>(effects->snowObject), tc.snow);
        if (tc.rain) EXPECT_TRUE(effects->dropParticles->isPlaying());
        if (tc.snow) EXPECT_TRUE(effects->snowParticles->isPlaying());
        EXPECT_EQ(effects->speedEffect->activeSelf(), tc.speedLines);
    }
}

}  // namespace
}  // namespace game
