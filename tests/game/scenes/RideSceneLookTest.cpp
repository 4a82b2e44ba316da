// The eight ride scenes drawn offscreen after a few seconds of riding: the fog, the sky and the
// sky camera's background are the climate table's for the location and time of day, and so are
// the colours on the screen: the far road fades into the fog colour and the sky above it runs
// from the fog colour up to the climate's sky colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/backend/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/ClimateTable.h"
#include "game/resources/RideTexts.h"
#include "game/ride/look/ClimateControl.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/state/RideSettings.h"
#include "game/state/Utility.h"
#include "tests/support/GameFixture.h"
#include "tests/support/OffscreenDisplay.h"

namespace game {
namespace {

using engine::Color;

float Distance(const Color& a, const Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// How far `c` is from the segment between `from` and `to` (the sky's gradient).
float DistanceToGradient(const Color& c, const Color& from, const Color& to) {
    float best = 1.0f;
    for (int i = 0; i <= 20; ++i) best = std::min(best, Distance(c, Color::Lerp(from, to, static_cast<float>(i) / 20.0f)));
    return best;
}

class RideSceneLookTest : public testsupport::GameFixture {};

TEST_F(RideSceneLookTest, EachSceneShowsItsClimatesSkyAndFog) {
    testsupport::OffscreenDisplay display(640, 360);
    OPEN_OFFSCREEN_OR_END(display);
    constexpr float kTolerance = 0.08f;
    for (const Location location : {Location::Highway, Location::Desert, Location::City, Location::Snow}) {
        for (const TimeOfDay time : {TimeOfDay::Noon, TimeOfDay::Night}) {
            const std::string name = Utility::RideSceneName(location, time);
            SCOPED_TRACE(name);
            Launch();
            // A rider who has seen the controls help: the ride runs from its first frame.
            engine::PlayerPrefs::SetInt(RideTexts::kControlsHelpCountKey, 1);
            RideSettings::mode = Mode::Endless;
            RideSettings::location = location;
            RideSettings::timeOfDay = time;
            Utility::ReloadRideScene();
            for (int i = 0; i < 300; ++i) engine::Engine::Frame(1.0f / 60.0f);
            display.driver->Draw();
            const testsupport::Frame frame{display.driver->width(), display.driver->height(), display.driver->ReadPixels()};
            if (const char* dir = std::getenv("OVERTAKE_TEST_BINARY_DIR")) {
                engine::Screenshot::WritePng(std::string(dir) + "/look-" + name + ".png", frame.width, frame.height,
                                             frame.rgba);
            }

            const Climate climate = ClimateTable::ForLocation(location)[static_cast<std::size_t>(time)];
            EXPECT_TRUE(engine::RenderSettings::fog);
            EXPECT_EQ(engine::RenderSettings::fogColor, climate.fogColor);
            EXPECT_EQ(engine::RenderSettings::fogMode, climate.fogMode);
            const auto* track = engine::Object::FindFirstObjectOfType<TrackSpecifics>();
            ASSERT_NE(track, nullptr);
            ASSERT_TRUE(track->skyCamera && track->skyMaterial);
            EXPECT_EQ(track->skyCamera->backgroundColor, climate.bottomColor);
            EXPECT_EQ(track->skyMaterial->GetColor(engine::Material::kSkyTopColor), climate.skyColor);
            EXPECT_EQ(track->skyMaterial->GetColor(engine::Material::kSkyHorizonColor), climate.fogColor);

            // On the screen: somewhere along the horizon band the fog colour itself, and at the
            // top of the screen, clear of the display's panels, a colour of the sky's gradient.
            float nearestFog = 1.0f;
            for (int y = frame.height / 2; y < frame.height * 3 / 4; ++y) {
                for (int x = 0; x < frame.width; x += 4) nearestFog = std::min(nearestFog, Distance(frame.At(x, y), climate.fogColor));
            }
            EXPECT_LT(nearestFog, kTolerance) << "no fog colour near the horizon";
            float nearestSky = 1.0f;
            for (int x = frame.width / 3; x < frame.width * 2 / 3; x += 4) {
                nearestSky = std::min(nearestSky, DistanceToGradient(frame.At(x, frame.height - 100), climate.fogColor,
                                                                     climate.skyColor));
            }
            EXPECT_LT(nearestSky, kTolerance) << "no sky colour above the road";
            Quit();
        }
    }
}

}  // namespace
}  // namespace game
