/*
 * Checks the fog amount by distance and the ambient colour by surface direction. The settings are
 * static, so each case writes the ones it needs before asking for a result. The ambient test ends
 * with an engine reset, which must bring back the flat mode.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::FogMode;
using engine::RenderSettings;

class RenderSettingsTest : public testsupport::EngineFixture {};

TEST_F(RenderSettingsTest, FogCoversDistanceAsItsModeSays) {
    struct Case {
        FogMode mode;
        float start, end, density, distance, expected;
    };
    // Linear fog is (distance - start) / (end - start), held within 0 and 1: (60 - 10) / 100 =
    // 0.5. Equal start and end must give a step at that distance instead of a division by zero.
    // Both exponential modes agree at distance 10 because 0.1 * 10 = 1 and its square is also 1.
    // At -5, squaring alone would give about 0.22 instead of 0.
    const Case cases[] = {
        {FogMode::Linear, 10, 110, 0, 5, 0.0f},          {FogMode::Linear, 10, 110, 0, 60, 0.5f},
        {FogMode::Linear, 10, 110, 0, 500, 1.0f},        {FogMode::Linear, 50, 50, 0, 49, 0.0f},  // no span
        {FogMode::Linear, 50, 50, 0, 50, 1.0f},          {FogMode::Exponential, 0, 0, 0.1f, 10, 1.0f - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 0, 0, 0.1f, 10, 1.0f - std::exp(-1.0f)},
        {FogMode::ExponentialSquared, 0, 0, 0.1f, -5, 0.0f},  // behind counts as at the camera
    };
    RenderSettings::fog = true;
    for (const Case& c : cases) {
        RenderSettings::fogMode = c.mode;
        RenderSettings::fogStartDistance = c.start;
        RenderSettings::fogEndDistance = c.end;
        RenderSettings::fogDensity = c.density;
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.distance;
    }
    RenderSettings::fog = false;
    // The last case's mode and density are still set and would give full fog at this distance, so
    // only the switch can make it zero.
    EXPECT_EQ(RenderSettings::FogFactor(1e6f), 0.0f);
}

TEST_F(RenderSettingsTest, ThreeColourAmbientBlendsByWhereASurfaceFaces) {
    RenderSettings::ambientMode = engine::AmbientMode::Trilight;
    RenderSettings::ambientSkyColor = engine::Color::Blue();
    RenderSettings::ambientEquatorColor = engine::Color::Green();
    RenderSettings::ambientGroundColor = engine::Color::Red();
    EXPECT_EQ(RenderSettings::AmbientFor({0, 1, 0}), engine::Color::Blue());
    EXPECT_EQ(RenderSettings::AmbientFor({1, 0, 0}), engine::Color::Green());
    EXPECT_EQ(RenderSettings::AmbientFor({0, -1, 0}), engine::Color::Red());
    RenderSettings::ambientIntensity = 0.5f;
    // Intensity scales red, green and blue but leaves alpha at 1.
    EXPECT_EQ(RenderSettings::AmbientFor({0, 1, 0}), (engine::Color{0, 0, 0.5f, 1}));
    engine::Engine::Reset();
    EXPECT_EQ(RenderSettings::ambientMode, engine::AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::AmbientFor({0, 1, 0}), RenderSettings::ambientLight);
}

}  // namespace
