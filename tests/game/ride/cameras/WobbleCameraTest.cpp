// The camera shake: the three impulses, their decay toward what the speed asks for, the view
// matrix it replaces, and the sky camera kept aligned.
#include "game/ride/cameras/WobbleCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "game/state/RideSettings.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;

// Sends shake requests to a camera component and checks both the current shake and the view matrix
// made from it. Speed requests go in before each frame and set the level the shake settles to,
// whereas an impact or a landing overwrites the current values at once. The shake reaches the
// camera through its matrix, so the transform must stay as SetUp placed it. SetUp builds the
// camera object inactive and activates it last, so the component starts with its tag, pose, view
// width and sky camera in place.
class WobbleCameraTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        engine::Object* skyObj = engine::Object::Create("SkyCamera");
        sky = skyObj->AddComponent<engine::Camera>();
        engine::Object* o = engine::Object::Create("MainCamera");
        o->SetActive(false);
        o->SetTag(engine::Camera::kMainCameraTag);
        camera = o->AddComponent<engine::Camera>();
        camera->fieldOfView = 64.0f;
        o->transform().SetPosition({1.0f, 2.0f, 30.0f});
        o->transform().SetEulerAngles({8.0f, 20.0f, 0.0f});
        wobble = o->AddComponent<WobbleCamera>();
        wobble->skyCamera = sky;
        o->SetActive(true);
    }
    // Frames in which the bike asks for the shake of this speed, as it does every frame.
    void RideAt(float kmh, int frames) {
        for (int i = 0; i < frames; ++i) {
            wobble->AddSpeedWobble(kmh);
            BikeRig::Step();
        }
    }

    engine::Camera* camera = nullptr;
    engine::Camera* sky = nullptr;
    WobbleCamera* wobble = nullptr;
};

struct ImpulseCase {
    const char* name;
    std::function<void(WobbleCamera&, float)> impulse;
    float angle, amplitude, frequency;
};

// With the argument 100: the impact and the landing set the current shake, which then decays.
const ImpulseCase kImpulses[] = {
    {"impact", [](WobbleCamera& w, float v) { w.AddImpactWobble(v); }, 0.2f, 0.05f, 120.0f},
    {"landing", [](WobbleCamera& w, float v) { w.AddLandingWobble(v); }, 0.1f, 0.05f, 0.1f},
};

TEST_F(WobbleCameraTest, AnImpulseShakesAtOnceAndDecaysToWhatTheSpeedAsksFor) {
    for (const ImpulseCase& c : kImpulses) {
        SCOPED_TRACE(c.name);
        // Settles the shake at the riding level first, which also clears what the previous row's
        // impulse left.
        RideAt(80.0f, 120);
        c.impulse(*wobble, 100.0f);
        // Checked with no frame after the impulse, so these are the values it sets, before any
        // decay.
        EXPECT_FLOAT_EQ(wobble->angle, c.angle);
        EXPECT_FLOAT_EQ(wobble->amplitude, c.amplitude);
        EXPECT_FLOAT_EQ(wobble->frequency, c.frequency);
        RideAt(80.0f, 3);
        EXPECT_LT(wobble->angle, c.angle) << "decaying";
        // 0.05 lies between the riding level of 0.02 and the smaller start of 0.1, so an impulse
        // that vanished within three frames would fail here.
        EXPECT_GT(wobble->angle, 0.05f) << "not gone yet";
        RideAt(80.0f, 60);
        // The speed's shake: angle 0.02, amplitude 80 x 0.000005, frequency 80 + 20.
        EXPECT_NEAR(wobble->angle, 0.02f, 1e-3f);
        EXPECT_NEAR(wobble->amplitude, 0.0004f, 1e-4f);
        // The two rows come from opposite sides: the impact's frequency falls from 120 to 100, the
        // landing's climbs from 0.1.
        EXPECT_NEAR(wobble->frequency, 100.0f, 0.5f);
    }
}

TEST_F(WobbleCameraTest, AfterTheFinishTheShakeDiesAway) {
    RideAt(150.0f, 60);
    wobble->AddImpactWobble(150.0f);
    RideSettings::raceState = RaceState::Finished;
    // The speed is still asked for in every frame. While riding, 150 km/h would hold the amplitude
    // at 150 x 0.000005 = 0.00075, so falling below 0.00001 shows that the request no longer
    // counts.
    RideAt(150.0f, 120);
    EXPECT_LT(wobble->amplitude, 1e-5f);
    EXPECT_LT(wobble->angle, 1e-5f);
}

TEST_F(WobbleCameraTest, TheShakeReplacesTheViewMatrixAndLeavesTheTransformAlone) {
    RideAt(120.0f, 30);
    wobble->AddImpactWobble(120.0f);
    BikeRig::Step();
    const engine::Transform& t = camera->transform();
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    EXPECT_FLOAT_EQ(t.position().z, 30.0f);
    // View space looks down its negative z axis, hence the z scale of -1. The shake is applied
    // after the world-to-local step, so it acts in the camera's own axes.
    const engine::Matrix4x4 expected =
        engine::Matrix4x4::TRS(-wobble->offset, wobble->rotation, {1.0f, 1.0f, -1.0f}) * t.WorldToLocal();
    const engine::Matrix4x4 actual = camera->worldToCameraMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], 1e-5f) << i;
    EXPECT_GT(wobble->offset.Magnitude(), 0.0f);
    // A point the plain camera sees dead ahead now sits a little off the view's axis.
    const engine::Vector3 ahead = t.TransformPoint({0.0f, 0.0f, 10.0f});
    // Ten units ahead come out near z = -10. An unshaken view would give x and y of zero, so their
    // sum measures the shake.
    const engine::Vector3 seen = actual.MultiplyPoint3x4(ahead);
    EXPECT_NEAR(seen.z, -10.0f, 0.1f);
    EXPECT_GT(std::fabs(seen.x) + std::fabs(seen.y), 1e-4f);
}

TEST_F(WobbleCameraTest, EveryTurnOfThePhaseDrawsNewDirectionsForTheShake) {
    bool wrapped = false;
    // A phase lower than it was before the frame means it has started over. The limit of 200
    // frames turns a phase that never does into a failed assert instead of an endless loop.
    for (int i = 0; i < 200 && !wrapped; ++i) {
        const float before = wobble->phase;
        RideAt(100.0f, 1);
        wrapped = wobble->phase < before;
    }
    ASSERT_TRUE(wrapped);
    EXPECT_FLOAT_EQ(wobble->phase, 0.0f);
    // Only the size is checked: each sign may come out as 1 or -1.
    for (float s : {wobble->signX, wobble->signY, wobble->signZ}) EXPECT_EQ(std::fabs(s), 1.0f);
}

TEST_F(WobbleCameraTest, TheSkyCameraTurnsAndZoomsWithTheMainOne) {
    BikeRig::Step();
    EXPECT_FLOAT_EQ(sky->fieldOfView, 64.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(sky->transform().rotation(), camera->transform().rotation()), 0.0f, 1e-3f);
    // The main camera stands at z = 30, so a sky camera that copied its position as well would
    // fail here.
    EXPECT_FLOAT_EQ(sky->transform().position().z, 0.0f) << "it only turns: the sky stays far away";
}

}  // namespace
}  // namespace game
