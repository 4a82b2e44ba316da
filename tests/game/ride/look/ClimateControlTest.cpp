// The location look: every location and time of day sets fog, ambient, sky and light as its
// climate and preset say; a climate without a preset falls back; weather, shared colours, the
// city's buildings and the road's markings follow the ride's choices.
#include "game/ride/look/ClimateControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/resources/ClimateTable.h"
#include "game/resources/LocationPaletteTable.h"
#include "game/resources/RideTexts.h"
#include "game/ride/look/SetRoadTexture.h"
#include "game/ride/look/TrackSpecifics.h"
#include "game/scenes/LookBuilder.h"
#include "game/scenes/WorldMaterials.h"
#include "game/state/GameSettings.h"
#include "game/state/RideSettings.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::RenderSettings;

constexpr Location kLocations[] = {Location::Highway, Location::Desert, Location::City, Location::Snow};
// The order matters to readers of the tables: the value of a TimeOfDay is used as an index into a
// location's climates, which are listed as noon, evening, night.
constexpr TimeOfDay kTimes[] = {TimeOfDay::Noon, TimeOfDay::Evening, TimeOfDay::Night};

// Weighs the channels by how bright they look, with the Rec. 709 factors, which add up to 1. Pure
// green gives 0.7152 and pure blue only 0.0722, so a strong blue does not pass for a bright
// colour.
float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Compares red, green and blue within 1e-5 and leaves alpha out. The text in what names the
// climate and the part of the look, which a failure inside the nested loops could not otherwise
// tell.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
}

class LookTest : public testsupport::RideWorldFixture {
protected:
    // Builds the look of one location without applying it, so a test can still change the look or
    // note its built state before calling ApplyClimate. The time of day and the other ride choices
    // are set by the caller, after any reset.
    ClimateControl* BuildLook(Location location) {
        RideSettings::location = location;
        // The materials are kept in the fixture because the look works on these same objects: what
        // ApplyClimate changes can be read back from here.
        materials = WorldMaterials::Make(location);
        ClimateControl* look = LookBuilder::Build(location, materials);
        // The track exists only once the look is built, so it is searched for last. Each call
        // replaces the pointer, and after a reset the old one must not be used until BuildLook has
        // run again.
        track = engine::Object::FindFirstObjectOfType<TrackSpecifics>();
        return look;
    }

    WorldMaterials materials;
    TrackSpecifics* track = nullptr;
};

TEST_F(LookTest, EveryLocationAndTimeSetsFogAmbientSkyAndLightAsItsDataSays) {
    for (const Location location : kLocations) {
        for (const TimeOfDay time : kTimes) {
            // Every combination starts from a clean state, so a value left by the previous climate
            // cannot pass for one set by this one. The time of day is written after the reset,
            // which would otherwise undo it.
            testsupport::ResetEngineAndGameState();
            RideSettings::timeOfDay = time;
            ClimateControl* look = BuildLook(location);
            look->ApplyClimate();
            // Read from the table and not from the look, so the settings are compared with the
            // data itself and not with what the look believes it has applied.
            const Climate expected = ClimateTable::ForLocation(location)[static_cast<int>(time)];
            const std::string what = expected.weatherName;

            EXPECT_TRUE(RenderSettings::fog) << what;
            ExpectColor(RenderSettings::fogColor, expected.fogColor, what + " fog");
            EXPECT_EQ(RenderSettings::fogMode, expected.fogMode) << what;
            // Linear fog is described by its start and end, the other modes by a density, so only
            // the values that the mode uses are compared.
            if (expected.fogMode == engine::FogMode::Linear) {
                EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, expected.fogStartDistance) << what;
                EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, expected.fogEndDistance) << what;
            } else {
                EXPECT_FLOAT_EQ(RenderSettings::fogDensity, expected.fogDensity) << what;
            }
            // The road ends 200 ahead (the camera's far clip): the fog must hide it.
            EXPECT_GT(RenderSettings::FogFactor(200.0f), 0.85f) << what;
            EXPECT_EQ(RenderSettings::ambientMode, engine::AmbientMode::Trilight) << what;
            ExpectColor(RenderSettings::ambientSkyColor, expected.skyColor, what + " ambient sky");
            ExpectColor(RenderSettings::ambientEquatorColor, expected.equatorColor, what + " equator");
            ExpectColor(RenderSettings::ambientGroundColor, expected.groundColor, what + " ground");
            ExpectColor(track->skyCamera->backgroundColor, expected.bottomColor, what + " sky background");
            ExpectColor(track->skyMaterial->GetColor(engine::Material::kSkyBottomColor), expected.bottomColor, what);

            const int presetIndex = look->FindLightingPreset(expected.weatherName);
            // A name that is not found gives a negative index. The test has to stop here then,
            // because the next line uses the index on the list.
            ASSERT_GE(presetIndex, 0) << what << " names no preset";
            const SkyboxLightings& preset = look->skyboxLightings[presetIndex];
            ExpectColor(track->directionalLight->color, preset.dirLightColor, what + " light");
            EXPECT_FLOAT_EQ(track->directionalLight->intensity, preset.intensity) << what;
            // The rotations are compared by the angle between them, because two quaternions with
            // opposite signs stand for the same rotation and would differ if compared part by
            // part.
            EXPECT_LT(engine::Quaternion::Angle(track->directionalLight->transform().localRotation(),
                                                engine::Quaternion::Euler(preset.dirLightRotation)),
                      0.01f)
                << what;
            ExpectColor(track->skyLight->color, preset.skyLightColor, what + " sky light");
            ExpectColor(look->currentLightColor, preset.skyLightColor, what + " current light");
            EXPECT_EQ(look->appliedClimate.weatherName, expected.weatherName);
        }
    }
}

// Needs no fixture, as it only reads the tables and builds no scene. It checks how the climates
// relate to each other, so colours can be retuned freely as long as these relations hold.
TEST(ClimateTableTest, EachTimeOfDayLooksItsPartInEveryLocation) {
    const std::vector<SkyboxLightings> presets = ClimateTable::LightingPresets();
    std::set<std::string> names;
    for (const SkyboxLightings& p : presets) names.insert(p.lightingName);
    // Four locations with three times of day make 12. The set drops duplicates, so two presets
    // sharing a name would lower the count.
    EXPECT_EQ(names.size(), 12u);
    // A climate refers to its lighting preset by name, so the intensity of its sun is found by
    // matching weatherName against lightingName.
    auto intensityOf = [&](const std::string& name) {
        for (const SkyboxLightings& p : presets) {
            if (p.lightingName == name) return p.intensity;
        }
        return -1.0f;
    };
    for (const Location location : kLocations) {
        const std::vector<Climate> list = ClimateTable::ForLocation(location);
        // Checked with ASSERT because the three entries are read by position right after it.
        ASSERT_EQ(list.size(), 3u);
        const Climate& noon = list[0];
        const Climate& evening = list[1];
        const Climate& night = list[2];
        // Noon brightest, night darkest: in the sky, the ambient light and the sun.
        EXPECT_GT(Luminance(noon.skyColor), Luminance(night.skyColor));
        // The ambient light and the sun are ordered over all three times, with evening in between.
        // The sky and fog colours are compared only between noon and night, which leaves the
        // evening ones free.
        EXPECT_GT(Luminance(noon.ambientColor), Luminance(evening.ambientColor));
        EXPECT_GT(Luminance(evening.ambientColor), Luminance(night.ambientColor));
        EXPECT_GT(Luminance(noon.fogColor), Luminance(night.fogColor));
        EXPECT_GT(intensityOf(noon.weatherName), intensityOf(evening.weatherName));
        EXPECT_GT(intensityOf(evening.weatherName), intensityOf(night.weatherName));
        // The evening sky glows warm: more red than blue at the horizon.
        EXPECT_GT(evening.bottomColor.r, evening.bottomColor.b);
        // Never rain in the desert; always snow in the mountains.
        for (const Climate& c : list) {
            // Only the desert and the snow are bound to one answer. In the other locations it may
            // vary with the time: the highway is wet in the evening and dry at noon.
            if (location == Location::Desert) {
                EXPECT_FALSE(c.hasWeatherEffects);
            }
            if (location == Location::Snow) {
                EXPECT_TRUE(c.hasWeatherEffects);
            }
        }
    }
}

TEST_F(LookTest, AClimateWithoutAPresetTakesTheLocationsDefaultWithAWarning) {
    ClimateControl* look = BuildLook(Location::Desert);
    // This changes the look's own list and leaves the table alone. Entry 0 is the noon climate, so
    // the test counts on noon being the time of day after a reset.
    look->desertWeatherList[0].weatherName = "NoSuchSky";
    std::vector<std::string> warnings;
    // Subscribed after the look is built, so that only warnings from ApplyClimate are counted.
    // Other kinds of message are left out.
    engine::Log::Subscribe([&warnings](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
    });
    look->ApplyClimate();
    // Exactly one warning is expected, and the ASSERT also guards the access to the first entry
    // below.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchSky"), std::string::npos);
    const SkyboxLightings& fallback = look->skyboxLightings[look->FindLightingPreset(ClimateTable::DefaultLighting(Location::Desert))];
    ExpectColor(track->directionalLight->color, fallback.dirLightColor, "fallback light");
    ExpectColor(look->currentLightColor, fallback.skyLightColor, "fallback current light");
}

TEST_F(LookTest, WeatherNeedsTheSettingTheClimateAndTheRidesWish) {
    // The setting is the player's option, wanted is the ride's wish and forbidden is the scene's
    // veto. Rain and snow are the flags expected once these and the climate have been weighed
    // together.
    struct Case {
        const char* name;
        Location location;
        TimeOfDay time;
        bool setting;
        bool wanted;
        bool forbidden;
        bool rain;
        bool snow;
    };
    const std::vector<Case> cases = {
        {"a wet highway evening", Location::Highway, TimeOfDay::Evening, true, true, false, true, false},
        {"a dry highway noon", Location::Highway, TimeOfDay::Noon, true, true, false, false, false},
        {"weather switched off", Location::Highway, TimeOfDay::Night, false, true, false, false, false},
        {"the ride wants none", Location::City, TimeOfDay::Night, true, false, false, false, false},
        {"a scene that forbids it", Location::City, TimeOfDay::Night, true, true, true, false, false},
        {"snow in the mountains", Location::Snow, TimeOfDay::Noon, true, true, false, false, true},
        {"never in the desert", Location::Desert, TimeOfDay::Night, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        testsupport::ResetEngineAndGameState();
        RideSettings::timeOfDay = c.time;
        GameSettings::weatherEffects = c.setting;
        RideSettings::weatherWanted = c.wanted;
        // Both flags start as true, so a row that expects false passes only if ApplyClimate clears
        // them. Starting from false, the dry rows would pass even if nothing were written.
        RideSettings::isRaining = RideSettings::isSnowing = true;
        ClimateControl* look = BuildLook(c.location);
        // This switch belongs to the look, not to the settings, so it can be set only after
        // BuildLook and must be set before ApplyClimate.
        look->weatherForbidden = c.forbidden;
        look->ApplyClimate();
        EXPECT_EQ(RideSettings::isRaining, c.rain) << c.name;
        EXPECT_EQ(RideSettings::isSnowing, c.snow) << c.name;
    }
}

TEST_F(LookTest, SharedColoursFollowTheTimeOfDay) {
    // The grey of the cars depends on the time alone: 0.85 at noon, 0.55 in the evening and 0.35
    // at night. The two evening rows expect the same value in different locations.
    struct Case {
        Location location;
        TimeOfDay time;
        float carGrey;
    };
    for (const Case c : {Case{Location::Highway, TimeOfDay::Noon, 0.85f}, Case{Location::Desert, TimeOfDay::Evening, 0.55f},
                         Case{Location::Snow, TimeOfDay::Night, 0.35f}, Case{Location::City, TimeOfDay::Evening, 0.55f}}) {
        testsupport::ResetEngineAndGameState();
        RideSettings::timeOfDay = c.time;
        ClimateControl* look = BuildLook(c.location);
        look->ApplyClimate();
        const Climate& climate = look->appliedClimate;
        const LocationPalette& palette = LocationPaletteTable::For(c.location);
        const std::string what = climate.weatherName;
        ExpectColor(materials.carBody->color(), {c.carGrey, c.carGrey, c.carGrey, 1.0f}, what + " car");
        // Rock and barrier stand for two groups of materials, named diffuse and common in the
        // messages. Both take the climate's diffuse colour.
        ExpectColor(materials.rock->color(), climate.diffuseColor, what + " diffuse");
        ExpectColor(materials.barrier->color(), climate.diffuseColor, what + " common");
        const bool noon = c.time == TimeOfDay::Noon;
        // On the highway and in the snow the ground has one colour for noon and another for both
        // later times. The rows cover each side once: highway at noon, snow at night.
        if (c.location == Location::Highway || c.location == Location::Snow) {
            ExpectColor(materials.ground->color(), noon ? palette.groundNoon : palette.groundLate, what + " ground");
        }
        if (c.location == Location::Desert) ExpectColor(materials.ground->color(), palette.groundLate, what + " sand");
        if (c.location == Location::City) {
            // In the evening the facades change to an unlit shader with the lit texture, so the
            // scene's lights no longer shade them and the palette's tint sets their brightness.
            EXPECT_EQ(materials.facade->shader().kind(), engine::Shader::Kind::Unlit) << what;
            EXPECT_EQ(materials.facade->mainTexture(), materials.facadeLit) << what;
            ExpectColor(materials.facade->color(), palette.eveningTint, what + " facade");
        }
    }
}

TEST_F(LookTest, CityBuildingsTakeTheirDayLookAtNoonAndKeepTheirBuiltLookAtNight) {
    RideSettings::timeOfDay = TimeOfDay::Noon;
    // At noon the facades are shaded by the scene's lights, and white leaves the colours of the
    // day texture as they are.
    BuildLook(Location::City)->ApplyClimate();
    EXPECT_EQ(materials.facade->shader().kind(), engine::Shader::Kind::Lit);
    EXPECT_EQ(materials.facade->mainTexture(), materials.facadeDay);
    ExpectColor(materials.facade->color(), Color::White(), "noon facade");

    testsupport::ResetEngineAndGameState();
    RideSettings::timeOfDay = TimeOfDay::Night;
    ClimateControl* look = BuildLook(Location::City);
    // Noted before ApplyClimate, because at night the expected colour is whatever the material was
    // built with, unlike the evening, when a tint is applied.
    const Color built = materials.facade->color();
    look->ApplyClimate();
    EXPECT_EQ(materials.facade->mainTexture(), materials.facadeLit);
    ExpectColor(materials.facade->color(), built, "night facade");
}

TEST_F(LookTest, RoadTakesTheMarkingsOfTheTrafficDirectionOnTheMaterialOfTheTime) {
    struct Case {
        Location location;
        TimeOfDay time;
        TrafficDirection direction;
    };
    const std::vector<Case> cases = {
        {Location::Highway, TimeOfDay::Noon, TrafficDirection::TwoWay},
        {Location::Desert, TimeOfDay::Evening, TrafficDirection::OneWay},
        {Location::City, TimeOfDay::Night, TrafficDirection::TwoWay},
        {Location::Highway, TimeOfDay::Night, TrafficDirection::OneWay},
    };
    for (const Case& c : cases) {
        testsupport::ResetEngineAndGameState();
        RideSettings::timeOfDay = c.time;
        RideSettings::trafficDirection = c.direction;
        BuildLook(c.location);
        // Both start with the one-way markings; a fresh texture marks the change.
        auto marker = std::make_shared<engine::Texture>(1, 1, "marker");
        // The same marker goes on both road materials. Afterwards the one for the current time
        // must carry new markings, and the marker left on the other shows that it was not touched.
        materials.roadDay->SetTexture(RideTexts::kRoadTextureProperty, marker);
        materials.roadNight->SetTexture(RideTexts::kRoadTextureProperty, marker);
        ASSERT_TRUE(SetRoadTexture::instance);
        // Called directly, without ApplyClimate, as the road reads the time and the traffic
        // direction from the ride settings itself.
        SetRoadTexture::instance->ApplyRoadTexture();
        // Only night uses the night material. The evening counts as day here, so the desert
        // evening row expects roadDay to change.
        const bool night = c.time == TimeOfDay::Night;
        const auto& changed = night ? materials.roadNight : materials.roadDay;
        const auto& untouched = night ? materials.roadDay : materials.roadNight;
        const auto& markings = c.direction == TrafficDirection::TwoWay ? materials.roadTwoWay : materials.roadOneWay;
        // This compares the texture objects themselves, so the road must carry the very texture
        // held in materials and not just one that looks alike.
        EXPECT_EQ(changed->GetTexture(RideTexts::kRoadTextureProperty), markings);
        EXPECT_EQ(untouched->GetTexture(RideTexts::kRoadTextureProperty), marker);
    }
    testsupport::ResetEngineAndGameState();
    RideSettings::trafficDirection = TrafficDirection::TwoWay;
    BuildLook(Location::Snow);
    // No marker is used for the snow road: the texture it was built with is noted first and must
    // still be there after the call, even though two-way traffic is chosen.
    const auto built = materials.roadDay->GetTexture(RideTexts::kRoadTextureProperty);
    SetRoadTexture::instance->ApplyRoadTexture();
    EXPECT_EQ(materials.roadDay->GetTexture(RideTexts::kRoadTextureProperty), built) << "the snow road keeps its look";
}

}  // namespace
}  // namespace game
