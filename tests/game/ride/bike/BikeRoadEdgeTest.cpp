// The road edges: the crash at speed, the stop at the barrier with its one-off speed loss, the
// scrape, and the return of the barrier clearance (on wide and on narrow roads).
#include <gtest/gtest.h>

#include <string>

#include "game/ride/bike/BikeController.h"
#include "game/state/PlayerProgress.h"
#include "tests/game/ride/bike/BikeFixture.h"

namespace game {
namespace {

using testsupport::BikeRig;
using testsupport::BuildBikeRig;

class BikeRoadEdgeTest : public testsupport::BikeFixture {
protected:
    void SetUp() override {
        BikeFixture::SetUp();
        rig = BuildBikeRig();
        BikeRig::Step();
    }
    // Puts the bike at x (the next frame starts there) riding at `kmh`.
    void Place(float x, float kmh) {
        rig.bike->PlaceAt({x, 0.0f, rig.bike->GetPositionZ()});
        rig.bike->curSpeed = kmh / RideSettings::speedFactor;
    }
    float RightEdge() const { return RideSettings::roadMaxX - rig.bike->edgeMargin(); }
    float LeftEdge() const { return RideSettings::roadMinX + rig.bike->edgeMargin(); }

    BikeRig rig;
};

struct EdgeCase {
    const char* name;
    bool right;
    float kmh;
    StartPhase phase;
    bool crashes;
};

// Above 100 km/h an edge crashes the bike, unless it blinks after a respawn.
const EdgeCase kEdges[] = {
    {"right at 101", true, 101.0f, StartPhase::Going, true},
    {"left at 101", false, 101.0f, StartPhase::Going, true},
    {"right at 100", true, 100.0f, StartPhase::Going, false},
    {"left at 100", false, 100.0f, StartPhase::Going, false},
    {"right at 150 while blinking", true, 150.0f, StartPhase::Blinking, false},
};

TEST_F(BikeRoadEdgeTest, AnEdgeCrashesAboveOneHundredKmhAndOtherwiseStopsTheBikeThereOnce) {
    for (const EdgeCase& c : kEdges) {
        SCOPED_TRACE(c.name);
        testsupport::ResetEngineAndGameState();
        BikeFixture::SetUp();
        rig = BuildBikeRig();
        BikeRig::Step();
        RideSettings::startPhase = c.phase;
        Place(c.right ? RideSettings::roadMaxX : RideSettings::roadMinX, c.kmh);
        const float z = rig.bike->GetPositionZ();
        BikeRig::Step();
        EXPECT_EQ(rig.bike->isCrashed, c.crashes);
        EXPECT_EQ(PlayerProgress::crashCount, c.crashes ? 1 : 0);
        if (c.crashes) continue;
        EXPECT_FALSE(rig.bike->clearOfBarrier());
        EXPECT_NEAR(rig.bike->GetPositionX(), c.right ? RightEdge() : LeftEdge(), 0.2f);
        EXPECT_GT(rig.bike->GetPositionZ(), z) << "the bike rides on along the barrier";
        // 13 km/h lost at the touch, then only the drag of one frame.
        EXPECT_NEAR(rig.bike->GetDisplaySpeed(), c.kmh - 13.0f, 0.1f);
    }
}

TEST_F(BikeRoadEdgeTest, TheBarrierCostsSpeedOnceUntilTheBikeIsTwoHalfWidthsBackInside) {
    Place(RideSettings::roadMaxX, 100.0f);
    rig.input().PressRightControl();
    BikeRig::Step();
    const float afterTouch = rig.bike->GetDisplaySpeed();
    EXPECT_NEAR(afterTouch, 87.0f, 0.1f);
    BikeRig::StepSeconds(1.0f);
    EXPECT_FALSE(rig.bike->clearOfBarrier());
    EXPECT_NEAR(rig.bike->GetDisplaySpeed(), afterTouch - 3.0f, 0.3f) << "held against it: only the drag, no second loss";
    EXPECT_NEAR(rig.bike->GetPositionX(), RightEdge(), 0.2f);

    // Steer away: not clear while within two half-widths of the edge.
    rig.input().ReleaseRightControl();
    rig.bike->PlaceAt({RideSettings::roadMaxX - 1.5f * rig.bike->halfWidth, 0.0f, rig.bike->GetPositionZ()});
    BikeRig::Step();
    EXPECT_FALSE(rig.bike->clearOfBarrier());
    rig.bike->PlaceAt({RideSettings::roadMaxX - 2.5f * rig.bike->halfWidth, 0.0f, rig.bike->GetPositionZ()});
    BikeRig::Step();
    EXPECT_TRUE(rig.bike->clearOfBarrier());

    // A second touch costs another 13 km/h.
    const float before = rig.bike->GetDisplaySpeed();
    Place(RideSettings::roadMaxX, before);
    BikeRig::Step();
    EXPECT_NEAR(rig.bike->GetDisplaySpeed(), before - 13.0f, 0.1f);
}

TEST_F(BikeRoadEdgeTest, WithoutTheClearanceTheBikeNeitherAcceleratesNorPopsAWheelie) {
    // A touch of the barrier; then back inside, but not yet two half-widths.
    Place(RideSettings::roadMaxX, 40.0f);
    BikeRig::Step();
    ASSERT_FALSE(rig.bike->clearOfBarrier());
    rig.bike->wheelieState = WheelieState::Charged;
    Place(RideSettings::roadMaxX - 1.2f * rig.bike->halfWidth, 40.0f);
    rig.bike->StartWheelie();
    EXPECT_EQ(rig.bike->wheelieState, WheelieState::Charged);
    const float speed = rig.bike->curSpeed;
    BikeRig::Step();
    EXPECT_LT(rig.bike->curSpeed, speed) << "only the drag";
}

struct ScrapeCase {
    const char* name;
    bool rightEdge;
    bool steerRight;
    bool suppressed;
    bool scrapesLeft, scrapesRight;
};

const ScrapeCase kScrapes[] = {
    {"steering into the right barrier", true, true, false, false, true},
    {"steering into the left barrier", false, false, false, true, false},
    {"steering away from the right barrier", true, false, false, false, false},
    {"scrape suppressed", true, true, true, false, false},
};

TEST_F(BikeRoadEdgeTest, SteeringIntoABarrierScrapesThatSideOnly) {
    for (const ScrapeCase& c : kScrapes) {
        SCOPED_TRACE(c.name);
        RideSettings::scrapeSuppressed = c.suppressed;
        rig.input().leftControlHeld = !c.steerRight;
        rig.input().rightControlHeld = c.steerRight;
        BikeRig::StepSeconds(0.6f);  // the steering builds up
        Place(c.rightEdge ? RideSettings::roadMaxX : RideSettings::roadMinX, 60.0f);
        BikeRig::Step();
        EXPECT_EQ(rig.bike->isScrapingLeft, c.scrapesLeft);
        EXPECT_EQ(rig.bike->isScrapingRight, c.scrapesRight);
        Place(0.0f, 60.0f);
        BikeRig::Step();
        EXPECT_FALSE(rig.bike->isScrapingLeft || rig.bike->isScrapingRight) << "off the barrier, no scrape";
    }
}

TEST_F(BikeRoadEdgeTest, OnARoadNarrowerThanFourHalfWidthsTheClearanceReturnsOffTheEdges) {
    // The two-half-width window is empty here: the clearance would never come back, and the bike
    // could never accelerate again.
    RideSettings::roadMinX = -1.5f * rig.bike->halfWidth;
    RideSettings::roadMaxX = 1.5f * rig.bike->halfWidth;
    Place(RideSettings::roadMaxX, 60.0f);
    BikeRig::Step();
    ASSERT_FALSE(rig.bike->clearOfBarrier());
    Place(0.0f, 60.0f);
    BikeRig::Step();
    EXPECT_TRUE(rig.bike->clearOfBarrier());
    BikeRig::StepSeconds(1.0f);  // the engine catches up with the new speed
    const float speed = rig.bike->curSpeed;
    BikeRig::StepSeconds(1.0f);
    EXPECT_GT(rig.bike->curSpeed, speed) << "and the bike pulls again";
}

TEST_F(BikeRoadEdgeTest, OnAWideRoadTheClearanceStillWaitsForTwoHalfWidths) {
    Place(RideSettings::roadMaxX, 60.0f);
    BikeRig::Step();
    Place(RideSettings::roadMaxX - 1.9f * rig.bike->halfWidth, 60.0f);
    BikeRig::Step();
    EXPECT_FALSE(rig.bike->clearOfBarrier()) << "off the edge but not yet two half-widths inside";
}

TEST_F(BikeRoadEdgeTest, AfterTheFinishAFastBikeAtTheEdgeRidesOnInsteadOfFreezing) {
    RideSettings::raceState = RaceState::Finished;
    Place(RideSettings::roadMaxX, 150.0f);
    const float z = rig.bike->GetPositionZ();
    BikeRig::StepSeconds(0.5f);
    EXPECT_FALSE(rig.bike->isCrashed) << "no crash after the finish";
    EXPECT_NEAR(rig.bike->GetPositionX(), RightEdge(), 0.2f) << "held at the edge";
    EXPECT_GT(rig.bike->GetPositionZ(), z + 10.0f) << "and still riding";
    EXPECT_LT(rig.bike->GetDisplaySpeed(), 140.0f) << "slowed by the barrier";
}

}  // namespace
}  // namespace game
