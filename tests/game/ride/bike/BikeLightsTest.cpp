// What the bike shows and reports each physics step: the headlight by time of day, beam and
// tunnel, the light fades through a tunnel's shadow, the gauges, and the lane.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "game/ride/road/PathOrganizer.h"
#include "game/ride/traffic/TransportCorporation.h"
#include "game/state/GameSettings.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using engine::Color;
using testsupport::BikeRig;

const Color kAmbient = Color::Hex(0x6080A0);
const Color kFog = Color::Hex(0xC0D0E0);
const Color kDay = Color::Hex(0x101010);
const Color kNight = Color::Hex(0x40FF40);

// Compares red, green and blue and leaves alpha out. The tolerance of 0.002 is about half a step
// of an 8-bit channel, as 1/255 is about 0.0039.
bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 2e-3f && std::fabs(a.g - b.g) < 2e-3f && std::fabs(a.b - b.b) < 2e-3f;
}

// SetUp builds no bike: each test calls Build, or BuildBikeRig directly, once the time of day and
// the other settings it needs are in place.
class BikeLightsTest : public testsupport::BikeFixture {
protected:
    // The road and the traffic exist before the bike takes its first frame, as in a ride scene.
    void Build() {
        road = engine::Object::Create("Road")->AddComponent<PathOrganizer>();
        traffic = engine::Object::Create("Traffic")->AddComponent<TransportCorporation>();
        engine::RenderSettings::ambientLight = kAmbient;
        engine::RenderSettings::fogColor = kFog;
        rig = testsupport::BuildBikeRig();
        for (auto* label : {&rig.bike->gauges.digitalSpeedIndicatorText, &rig.bike->gauges.digitalRpmIndicatorText,
                            &rig.bike->gauges.digitalGearIndicatorText}) {
            engine::Object* o = engine::Object::Create("Label");
            *label = o->AddComponent<engine::TextMesh>();
        }
        BikeGauges& gauges = rig.bike->gauges;
        gauges.hasDigitalSpeedIndicator = gauges.hasDigitalRpmIndicator = gauges.hasDigitalGearIndicator = true;
        rig.bike->gauges.digitalIndicatorColorDay = kDay;
        rig.bike->gauges.digitalIndicatorColorNight = kNight;
        BikeRig::Step();
    }

    PathOrganizer* road = nullptr;
    TransportCorporation* traffic = nullptr;
    BikeRig rig;
};

// The inputs come first, then what the bike should end up with. In a Closed row the last three
// numbers are fillers: the test moves on before comparing them.
struct HeadlightCase {
    TimeOfDay time;
    bool longBeam;
    bool tunnel;
    HeadlightMode mode;
    float spotAngle, range, intensity;
};

// Noon runs through all four pairs of beam and tunnel, since there the tunnel changes the mode. In
// the evening and at night only the beam counts: the short beam gives 4.2 both in the open in the
// evening and in a tunnel at night.
const HeadlightCase kHeadlights[] = {
    {TimeOfDay::Noon, false, false, HeadlightMode::Closed, 0, 0, 0},
    {TimeOfDay::Noon, false, true, HeadlightMode::ShortInTunnel, 75, 60, 1.5f},
    {TimeOfDay::Noon, true, false, HeadlightMode::LongInLight, 80, 68, 0.8f},
    {TimeOfDay::Noon, true, true, HeadlightMode::LongInTunnel, 80, 75, 1.7f},
    {TimeOfDay::Evening, false, false, HeadlightMode::ShortInDark, 75, 60, 4.2f},
    {TimeOfDay::Evening, true, true, HeadlightMode::LongInDark, 80, 85, 4.5f},
    {TimeOfDay::Night, false, true, HeadlightMode::ShortInDark, 75, 60, 4.2f},
    {TimeOfDay::Night, true, false, HeadlightMode::LongInDark, 80, 85, 4.5f},
};

TEST_F(BikeLightsTest, TheHeadlightFollowsTheTimeOfDayTheBeamAndTheTunnel) {
    for (const HeadlightCase& c : kHeadlights) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.time)) + (c.longBeam ? " long" : " short") +
                     (c.tunnel ? " tunnel" : ""));
        // Each row starts over, so a beam toggled or a light switched on by the row before cannot
        // carry on. The reset also wipes what the fixture set, which is why SetUp runs again after
        // it.
        testsupport::ResetEngineAndGameState();
        BikeFixture::SetUp();
        RideSettings::timeOfDay = c.time;
        Build();
        EXPECT_FALSE(rig.bike->lights.spotLight->activeSelf()) << "off from the first frame";
        EXPECT_FALSE(rig.tailLight->activeSelf());
        // 65 is neither the 75 of the short beam nor the 80 of the long one, so the later check
        // passes only if the mode has set the angle.
        EXPECT_FLOAT_EQ(rig.headlight->spotAngle, 65.0f);
        // This flips the beam instead of setting it, so it relies on each rebuilt bike starting
        // with the short one.
        if (c.longBeam) rig.bike->ToggleHighBeam();
        road->isMotorInTunnel = c.tunnel;
        BikeRig::Step(2);
        EXPECT_EQ(rig.bike->lights.headlightMode(), c.mode);
        const bool on = c.mode != HeadlightMode::Closed;
        EXPECT_EQ(rig.bike->lights.spotLight->activeSelf(), on);
        EXPECT_EQ(rig.tailLight->activeSelf(), on);
        if (!on) continue;
        EXPECT_FLOAT_EQ(rig.headlight->spotAngle, c.spotAngle);
        EXPECT_FLOAT_EQ(rig.headlight->range, c.range);
        EXPECT_FLOAT_EQ(rig.headlight->intensity, c.intensity);
    }
}

// Intensities the scene sets on the bike stand: waking up and the first frame keep them.
TEST_F(BikeLightsTest, TheScenesHeadlightIntensitiesStandOverTheDefaults) {
    // Handed to BuildBikeRig as sceneValues. Each number differs from its default in kHeadlights
    // (1.1 against 0.8, 5.2 against 4.2), so a default that wins over the scene shows up.
    const auto brighter = [](BikeController& bike) {
        BikeLights& l = bike.lights;
        l.longInLightIntensity = 1.1f;
        l.shortInDarkIntensity = 5.2f;
        l.longInDarkIntensity = 6.3f;
        l.shortInTunnelIntensity = 2.4f;
        l.longInTunnelIntensity = 3.5f;
    };
    struct Row {
        TimeOfDay time;
        bool longBeam, tunnel;
        float intensity;
    };
    const Row rows[] = {
        {TimeOfDay::Noon, true, false, 1.1f},  {TimeOfDay::Night, false, false, 5.2f},
        {TimeOfDay::Night, true, false, 6.3f}, {TimeOfDay::Noon, false, true, 2.4f},
        {TimeOfDay::Noon, true, true, 3.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.time)) + (row.longBeam ? " long" : " short") +
                     (row.tunnel ? " tunnel" : ""));
        testsupport::ResetEngineAndGameState();
        BikeFixture::SetUp();
        RideSettings::timeOfDay = row.time;
        // Build is not used here, because it calls BuildBikeRig without options. The road is still
        // needed for its tunnel flag; the traffic and the labels are not, and traffic stays null.
        road = engine::Object::Create("Road")->AddComponent<PathOrganizer>();
        rig = testsupport::BuildBikeRig({.sceneValues = brighter});
        BikeRig::Step();
        EXPECT_FLOAT_EQ(rig.headlight->intensity, 5.2f) << "dimmed to the short beam in the dark at first";
        if (row.longBeam) rig.bike->ToggleHighBeam();
        road->isMotorInTunnel = row.tunnel;
        BikeRig::Step(2);
        EXPECT_FLOAT_EQ(rig.headlight->intensity, row.intensity);
    }
}

TEST_F(BikeLightsTest, TheTunnelShadowFadesTheLightsDownAndBackUp) {
    Build();
    const Color sun = rig.sun->color;
    EXPECT_TRUE(Near(rig.bike->gauges.digitalSpeedIndicatorText->color, kDay));
    // The fade goes by the bike's speed, so it needs one: at 40, each frame closes 4 percent of
    // the gap.
    rig.bike->curSpeed = 40.0f;
    road->isMotorInTunnelShadow = true;
    BikeRig::StepSeconds(0.5f);
    // Each frame the level moves 40 x 0.06 / 60 of the way: about 0.3 after half a second.
    const float level = engine::RenderSettings::ambientLight.r / kAmbient.r;
    // 0.96 to the power of 30 frames is about 0.29. The band starts at 0.2, where the colours
    // settle, so the fade must still be under way.
    EXPECT_GT(level, 0.2f);
    EXPECT_LT(level, 0.45f);
    EXPECT_TRUE(Near(engine::RenderSettings::fogColor, Color{kFog.r * level, kFog.g * level, kFog.b * level, 1.0f}));
    EXPECT_TRUE(Near(rig.sun->color, Color{sun.r * level, sun.g * level, sun.b * level, 1.0f}));
    EXPECT_NEAR(rig.camera->farClipPlane, engine::Mathf::Lerp(500.0f, 200.0f, level), 1.0f);

    BikeRig::StepSeconds(3.0f);
    EXPECT_TRUE(Near(engine::RenderSettings::ambientLight, Color{kAmbient.r * 0.2f, kAmbient.g * 0.2f, kAmbient.b * 0.2f, 1}));
    // The colours stop at 0.2 of their value, but the far plane goes the whole way: the Lerp
    // checked at half a second would give 440 at level 0.2, and 500 is expected.
    EXPECT_FLOAT_EQ(rig.camera->farClipPlane, 500.0f);
    EXPECT_TRUE(Near(rig.bike->gauges.digitalSpeedIndicatorText->color, kNight)) << "the labels light up in the dark";

    road->isMotorInTunnelShadow = false;
    BikeRig::StepSeconds(3.0f);
    EXPECT_TRUE(Near(engine::RenderSettings::ambientLight, kAmbient));
    EXPECT_TRUE(Near(engine::RenderSettings::fogColor, kFog));
    EXPECT_TRUE(Near(rig.sun->color, sun));
    EXPECT_FLOAT_EQ(rig.camera->farClipPlane, 200.0f);
    EXPECT_TRUE(Near(rig.bike->gauges.digitalGearIndicatorText->color, kDay));
}

TEST_F(BikeLightsTest, TheGaugesShowSpeedRevolutionsAndGear) {
    Build();
    BikeController& b = *rig.bike;
    engine::Object* speedNeedle = engine::Object::Create("SpeedNeedle");
    engine::Object* rpmNeedle = engine::Object::Create("RpmNeedle");
    // The needles are hung on after the first frame. On the speed dial 260 degrees over 160 make
    // 1.625 per km/h, so 40 km/h points to -65; on the other, 240 degrees over 12000 make 0.02 per
    // revolution, so 3000 points to -60.
    b.gauges.analogSpeedIndicator = &speedNeedle->transform();
    b.gauges.analogRpmIndicator = &rpmNeedle->transform();
    b.gauges.hasAnalogSpeedIndicator = b.gauges.hasAnalogRpmIndicator = true;
    b.gauges.maxAnalogSpeedIndicatorValue = 160.0f;
    b.gauges.analogSpeedIndicatorAngleAtZero = -130.0f;
    b.gauges.analogSpeedIndicatorAngleAtMax = 130.0f;
    b.gauges.maxAnalogRpmIndicatorValue = 12000.0f;
    b.gauges.analogRpmIndicatorAngleAtZero = -120.0f;
    b.gauges.analogRpmIndicatorAngleAtMax = 120.0f;
    // Rolling at the floor speed off the throttle: nothing changes between the gauges' step and now.
    ControlSettings::throttleMode = ThrottleMode::Manual;
    BikeRig::StepSeconds(1.0f);
    const float kmh = b.GetDisplaySpeed();
    // Folds the angle into the range -180 to 180, as a needle at -130 may read back as 230.
    auto yaw = [](engine::Object* o) { return engine::Mathf::DeltaAngle(0.0f, o->transform().localEulerAngles().y); };
    EXPECT_NEAR(yaw(speedNeedle), -130.0f + kmh * 260.0f / 160.0f, 0.05f);
    EXPECT_NEAR(yaw(rpmNeedle), -120.0f + b.drivetrain.engineRpm() * 240.0f / 12000.0f, 0.5f);
    // The cast cuts the fraction off, so 59.9 shows as 59 and not as 60.
    EXPECT_EQ(b.gauges.digitalSpeedIndicatorText->text, std::to_string(static_cast<int>(kmh)));
    EXPECT_EQ(b.gauges.digitalGearIndicatorText->text, std::to_string(b.drivetrain.gearIndex() - 1));

    // GetDisplaySpeed stays in km/h, so the test converts it itself. The dial's 160 now counts
    // miles: 100 km/h is about 62.1 mph, which puts the needle at about -29.
    GameSettings::speedUnit = SpeedUnit::Mph;
    b.gauges.isAnalogSpeedIndicatorMph = true;
    BikeRig::Step(2);
    const float mph = b.GetDisplaySpeed() * 0.621371f;
    EXPECT_NEAR(yaw(speedNeedle), -130.0f + mph * 260.0f / 160.0f, 0.05f);
    EXPECT_EQ(b.gauges.digitalSpeedIndicatorText->text, std::to_string(static_cast<int>(mph)));
}

// The lane counts outward from the middle of the road on either side. The opposite side is the
// left one, or the right one when driveOnLeft is set.
struct LaneCase {
    float x;
    bool driveOnLeft;
    int lane;
    bool opposite;
};

// Two lanes each way, 4 wide: ours at x 2 and 6, the oncoming ones at -2 and -6.
const LaneCase kLanes[] = {
    {1.0f, false, 0, false}, {3.9f, false, 0, false}, {4.1f, false, 1, false}, {9.0f, false, 1, false},
    {0.1f, false, 0, false}, {-0.1f, false, 0, true}, {-4.1f, false, 1, true}, {-9.0f, false, 1, true},
    {-5.0f, true, 1, false}, {5.0f, true, 1, true},
};

TEST_F(BikeLightsTest, TheLaneComesFromTheBikesPlaceOnTheRoadBlock) {
    Build();
    // With a width of 4 these centres span 0 to 4 and 4 to 8, so 3.9 and 4.1 fall on either side
    // of the line. 9.0 is beyond both and still counts as the outer lane.
    traffic->roadBlock.lanes = {2.0f, 6.0f};
    traffic->roadBlock.oppositeLanes = {-2.0f, -6.0f};
    traffic->roadBlock.laneWidth = 4.0f;
    traffic->roadBlock.hasOppositeLanes = true;
    for (const LaneCase& c : kLanes) {
        SCOPED_TRACE(std::to_string(c.x) + (c.driveOnLeft ? " keeping left" : ""));
        GameSettings::driveOnLeft = c.driveOnLeft;
        rig.bike->PlaceAt({c.x, 0.0f, 10.0f});
        BikeRig::Step(2);  // at least one physics step
        EXPECT_EQ(rig.bike->laneId, c.lane);
        EXPECT_EQ(rig.bike->isOnOppositeLane, c.opposite);
    }
}

}  // namespace
}  // namespace game
