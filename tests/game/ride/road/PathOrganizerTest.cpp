// The endless road: which piece is laid next, where, and when; the tunnel zone the bike rides
// through; and the road of every location over a long ride.
#include "game/ride/road/PathOrganizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/resources/RoadLayoutTable.h"
#include "game/resources/WorldTexts.h"
#include "game/scenes/RoadBuilder.h"
#include "game/state/RideSettings.h"
#include "game/state/SoundController.h"
#include "tests/support/RideWorldFixture.h"

namespace game {
namespace {

// Describes a road group in short form. `innerCount` is the number of different inner pieces and
// `loopCount` how often that run is laid: 4 pieces with 2 loops give eight inner pieces between
// start and end.
struct GroupShape {
    std::string name;
    int loopCount;
    bool hasTunnel;
    int innerCount;
};

// Builds small roads by hand and moves the bike from place to place, one step at a time, so that
// each test decides which threshold or tunnel bound is crossed.
class PathOrganizerTest : public testsupport::RideWorldFixture {
protected:
    void SetUp() override {
        RideWorldFixture::SetUp();
        errorsSeen = 0;
        // Counts errors only, other log types are ignored. Tests with refused data read the count
        // to see that the road reported it.
        logId = engine::Log::Subscribe([this](const std::string&, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) ++errorsSeen;
        });
    }

    // A road of groups whose pieces are named "<group> S", "<group> 0".., "<group> E"; laid out
    // the way a scene sets its fields, before the organizer wakes.
    PathOrganizer* BuildRoad(const std::vector<GroupShape>& shapes, float tunnelDistance = 270.0f,
                             float tunnelHalf = 180.0f, float shadow = 40.0f) {
        engine::Object* holder = engine::Object::Create("Road");
        // The holder is switched off while the component is added and filled, so the organizer
        // wakes at the final SetActive with all its groups in place. On an active object it would
        // wake with an empty list.
        holder->SetActive(false);
        auto* road = holder->AddComponent<PathOrganizer>();
        road->tunnelDistanceToStartingRoad = tunnelDistance;
        road->tunnelHalfLength = tunnelHalf;
        road->tunnelShadowLength = shadow;
        for (const GroupShape& shape : shapes) {
            RoadGroup group;
            group.groupName = shape.name;
            group.loopCount = shape.loopCount;
            group.hasTunnel = shape.hasTunnel;
            group.startingRoadPart = engine::Object::Create(shape.name + " S");
            for (int i = 0; i < shape.innerCount; ++i) {
                group.innerRoadParts.emplace_back(engine::Object::Create(shape.name + " " + std::to_string(i)));
            }
            group.endingRoadPart = engine::Object::Create(shape.name + " E");
            road->roadGroups.push_back(std::move(group));
        }
        // The organizer wakes here, so errors about bad groups are already counted when this
        // method returns.
        holder->SetActive(true);
        return road;
    }

    static std::vector<std::string> RowNames(const PathOrganizer& road) {
        std::vector<std::string> names;
        for (const auto& piece : road.activeRoadParts) names.push_back(piece ? piece->name() : "<none>");
        return names;
    }

    // Rides just past the next threshold, step by step, and returns the name of each piece laid.
    static std::vector<std::string> LayPieces(PathOrganizer& road, BikeController& bike, int count) {
        std::vector<std::string> laid;
        for (int i = 0; i < count; ++i) {
            // The threshold is read again on each pass because it moves on with each piece laid.
            // One unit past it is enough for one piece and stays well short of the next.
            PlaceBike(bike, 0.0f, road.recycleThreshold + 1.0f);
            StepOnce();
            laid.push_back(road.activeRoadParts.back()->name());
        }
        return laid;
    }

    int errorsSeen = 0;
    int logId = 0;
};

TEST_F(PathOrganizerTest, GroupsRunStartingInnerLoopsAndEndingInListOrder) {
    // The tunnel group can never come first, so the ride starts in "A"; "B" is then laid in full.
    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({{"A", 1, false, 6}, {"B", 2, true, 4}});
    StepOnce();
    // The row holds four pieces from the start: the starting piece and the first three inner ones.
    EXPECT_EQ(RowNames(*road), (std::vector<std::string>{"A S", "A 0", "A 1", "A 2"}));
    // The first group's inner pieces 0..2 are in the row already: the run goes on from 3.
    const std::vector<std::string> expected = {"A 3", "A 4", "A 5", "A E", "B S", "B 0", "B 1", "B 2", "B 3",
                                               "B 0", "B 1", "B 2", "B 3", "B E", "A S", "A 0"};
    // Sixteen pieces cover the rest of A, the whole of B with its inner run laid twice, and the
    // return to A after the last group in the list.
    EXPECT_EQ(LayPieces(*road, *bike, static_cast<int>(expected.size())), expected);
}

TEST_F(PathOrganizerTest, PiecesGoFourAheadOfTheOneUnderTheBikeAtEveryThreshold) {
    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({{"A", 1, false, 8}});
    StepOnce();
    ASSERT_EQ(road->activeRoadParts.size(), 4u);
    // Pieces are 90 long and the first starts at 0, so the row begins at 0, 90, 180 and 270.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(road->activeRoadParts[i]->transform().position().z, 90.0f * i);

    struct Case {
        float bikeZ;
        float threshold;   // after the step
        float laidAtZ;     // z of the newest piece after the step
    };
    // The cases run in order on one road, so each starts from the threshold left by the one
    // before. At 100 the bike is between 45 and 135 and nothing new is laid; at 135.5 a piece goes
    // to 135 + 3.5 x 90 = 450.
    const Case cases[] = {
        {45.0f, 45.0f, 270.0f},   // exactly at the threshold: nothing is laid
        {45.5f, 135.0f, 360.0f},  // just past it: one piece at 45 + 3.5 x 90
        {100.0f, 135.0f, 360.0f},
        {135.5f, 225.0f, 450.0f},
    };
    for (const Case& c : cases) {
        PlaceBike(*bike, 0.0f, c.bikeZ);
        StepOnce();
        EXPECT_FLOAT_EQ(road->recycleThreshold, c.threshold) << "bike at " << c.bikeZ;
        EXPECT_FLOAT_EQ(road->activeRoadParts.back()->transform().position().z, c.laidAtZ) << "bike at " << c.bikeZ;
        // The row keeps its length: a new piece at the end takes the place of the oldest at the
        // front.
        EXPECT_EQ(road->activeRoadParts.size(), 4u);
    }
}

TEST_F(PathOrganizerTest, TheRideNeverStartsInATunnelGroup) {
    // An even pick among all four groups would land on "Open" in about one seed of four, so 24
    // seeds in a row cannot succeed by luck.
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        testsupport::ResetEngineAndGameState();
        // Set before the road is built, so that any draw made on waking already depends on this
        // seed.
        engine::Random::SetGlobalSeed(seed);
        MakeBike();
        PathOrganizer* road = BuildRoad({{"T1", 1, true, 6}, {"T2", 1, true, 6}, {"Open", 1, false, 6}, {"T3", 1, true, 6}});
        StepOnce();
        EXPECT_EQ(road->activeRoadParts.front()->name(), "Open S") << "seed " << seed;
        // The row is the starting piece and three of the six inner pieces of "Open", so no tunnel
        // can be in it yet.
        EXPECT_FALSE(road->hasTunnelAhead) << "seed " << seed;
    }
}

TEST_F(PathOrganizerTest, EveryGroupWithATunnelStillLaysARoadWithItsTunnelTracked) {
    // Refused data: every group holds a tunnel. The search for a group without one must end,
    // and the tunnel of the group the ride starts in is still tracked.
    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({{"T1", 1, true, 6}, {"T2", 1, true, 6}});
    StepOnce();
    EXPECT_GE(errorsSeen, 1);
    ASSERT_EQ(road->activeRoadParts.size(), 4u);
    EXPECT_TRUE(road->hasTunnelAhead);
    // The starting piece lies at 0 and the tunnel's centre is 270 further on, the default distance
    // of BuildRoad.
    EXPECT_FLOAT_EQ(road->tunnelCenterZ, 270.0f);
    // The row already holds four of the first group's eight pieces. Twelve more finish that group
    // and lay a whole further one, so the change from group to group is covered too.
    LayPieces(*road, *bike, 12);
}

TEST_F(PathOrganizerTest, AGroupShorterThanTheRowNeverReadsPastItsInnerPieces) {
    // Refused data: the first group has fewer inner pieces than the row takes from it.
    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({{"Short", 1, false, 2}, {"B", 1, true, 6}});
    StepOnce();
    // With only two inner pieces, the fourth place goes to the ending piece instead of a third
    // inner one.
    EXPECT_EQ(RowNames(*road), (std::vector<std::string>{"Short S", "Short 0", "Short 1", "Short E"}));
    // The first group is used up by the row, so the run goes straight on with B and comes back to
    // "Short" after B's ending piece.
    const std::vector<std::string> expected = {"B S", "B 0", "B 1", "B 2", "B 3", "B 4", "B 5", "B E", "Short S"};
    EXPECT_EQ(LayPieces(*road, *bike, static_cast<int>(expected.size())), expected);
}

TEST_F(PathOrganizerTest, APieceLaidAgainWhileInViewIsReported) {
    MakeBike();
    // With four inner pieces in a loop, "Loop 0" comes up again just when it is the oldest of the
    // four in the row, the piece the bike is on. Moving it ahead would take the road from under
    // the bike.
    BuildRoad({{"Loop", 3, false, 4}});
    // No step is run before this check, so the report has to come while the road wakes.
    EXPECT_GE(errorsSeen, 1);
}

TEST_F(PathOrganizerTest, NoRoadGroupsLaysNothingAndSaysSo) {
    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({});
    StepOnce();
    EXPECT_GE(errorsSeen, 1);
    // Far past the place where pieces would normally have been laid, so a step with nothing to lay
    // must also get through without a piece.
    PlaceBike(*bike, 0.0f, 500.0f);
    StepOnce();
    EXPECT_TRUE(road->activeRoadParts.empty());
}

// One move of the bike and the three flags expected after the step that follows it. `tracked`
// stands for `hasTunnelAhead`.
struct TunnelStep {
    float bikeZ;
    bool inTunnel;
    bool inShadow;
    bool tracked;
};

// The steps of a case run in order on one road, because the flags depend on where the bike was
// before and not only on where it is now.
struct TunnelCase {
    const char* name;
    std::vector<TunnelStep> steps;
};

// The shadow flag goes on in the first zone, stays on through the dark middle and goes off in the
// second zone, while the bike is still inside. Steps that jump over a zone must end with the same
// flags: 400 to 460 still turns the shadow on, and 700 to 820 clears everything, tracking
// included.
TEST_F(PathOrganizerTest, TunnelZoneFlagsFollowTheBike) {
    // The tunnel group's starting piece is laid at 360, so its centre is 360 + 270 = 630: entry
    // 450, exit 810, shadow zones 410..450 and 770..810.
    const std::vector<TunnelCase> cases = {
        {"step by step",
         {{400.0f, false, false, true},
          {411.0f, false, true, true},
          {451.0f, true, true, true},
          {700.0f, true, true, true},
          {771.0f, true, false, true},
          {811.0f, false, false, false}}},
        {"one step from before the shadow into the tunnel",
         {{400.0f, false, false, true}, {460.0f, true, true, true}, {780.0f, true, false, true}}},
        {"one step from the dark part past the exit",
         {{400.0f, false, false, true}, {451.0f, true, true, true}, {700.0f, true, true, true},
          {820.0f, false, false, false}}},
    };
    for (const TunnelCase& c : cases) {
        testsupport::ResetEngineAndGameState();
        BikeController* bike = MakeBike();
        // Group A has no tunnel and 2 inner pieces: row A S, A 0, A 1, A E; B S is laid at 360.
        PathOrganizer* road = BuildRoad({{"A", 1, false, 2}, {"B", 1, true, 6}});
        StepOnce();
        // The first threshold is 45, so 46 lays the fifth piece, B S, at 45 + 3.5 x 90 = 360. The
        // tunnel is tracked from that moment, long before the bike gets near it.
        PlaceBike(*bike, 0.0f, 46.0f);
        StepOnce();
        // The zone steps mean nothing without a tracked tunnel at the expected centre, so the test
        // stops here if it is missing.
        ASSERT_TRUE(road->hasTunnelAhead) << c.name;
        ASSERT_FLOAT_EQ(road->tunnelCenterZ, 630.0f) << c.name;
        for (const TunnelStep& s : c.steps) {
            PlaceBike(*bike, 0.0f, s.bikeZ);
            StepOnce();
            EXPECT_EQ(road->isMotorInTunnel, s.inTunnel) << c.name << " at " << s.bikeZ;
            EXPECT_EQ(road->isMotorInTunnelShadow, s.inShadow) << c.name << " at " << s.bikeZ;
            EXPECT_EQ(road->hasTunnelAhead, s.tracked) << c.name << " at " << s.bikeZ;
        }
    }
}

TEST_F(PathOrganizerTest, TunnelZoneBoundsAreExclusiveAndNeedATrackedTunnel) {
    MakeBike();
    PathOrganizer* road = BuildRoad({{"A", 1, false, 6}});
    // No tunnel is tracked yet, so the answer is no whatever the position.
    EXPECT_FALSE(road->IsInTunnelZone(0.0f));
    // The fields are set by hand and no step is run, so the bounds are simply 1000 - 100 and 1000
    // + 100. Both ends count as outside.
    road->hasTunnelAhead = true;
    road->tunnelCenterZ = 1000.0f;
    road->tunnelHalfLength = 100.0f;
    struct Case {
        float z;
        bool inside;
    };
    for (const Case c : {Case{900.0f, false}, Case{900.01f, true}, Case{1000.0f, true}, Case{1099.99f, true},
                         Case{1100.0f, false}}) {
        EXPECT_EQ(road->IsInTunnelZone(c.z), c.inside) << c.z;
    }
}

TEST_F(PathOrganizerTest, ReverbZoneIsOnOnlyInsideTheTunnelAndTrackingWaitsWhileTheRideIsOver) {
    engine::Object* soundObject = engine::Object::Create("Sound");
    // Switched off until its reverb zone is assigned, so the controller wakes with the field
    // filled, in the same way as the road.
    soundObject->SetActive(false);
    auto* sound = soundObject->AddComponent<SoundController>();
    engine::Object* reverb = engine::Object::Create("Reverb");
    sound->reverbZone = reverb;
    soundObject->SetActive(true);
    // Turned on by hand beforehand, so finding it off after the first step shows that the road
    // switched it off.
    reverb->SetActive(true);

    BikeController* bike = MakeBike();
    PathOrganizer* road = BuildRoad({{"A", 1, false, 2}, {"B", 1, true, 6}});
    StepOnce();
    EXPECT_FALSE(reverb->activeSelf());
    PlaceBike(*bike, 0.0f, 46.0f);
    StepOnce();
    // Ten units past the entry at 450, reached in one step from before the shadow.
    PlaceBike(*bike, 0.0f, 460.0f);
    StepOnce();
    EXPECT_TRUE(reverb->activeSelf());

    RideSettings::raceState = RaceState::Finished;
    PlaceBike(*bike, 0.0f, 900.0f);
    StepOnce();
    // The bike is far beyond the exit at 810, yet the flag keeps its old value, because tunnel
    // tracking does not move on after the ride has finished.
    EXPECT_TRUE(road->isMotorInTunnel);
    RideSettings::raceState = RaceState::Running;
    // The bike has not moved since. One running step is enough to catch up with the exit it passed
    // meanwhile.
    StepOnce();
    EXPECT_FALSE(road->isMotorInTunnel);
    EXPECT_FALSE(reverb->activeSelf());
}

// --- the road of every location over a long ride -------------------------------------------------

struct Span {
    // The stretch of z covered by a piece. It includes the start and leaves out the end, so a
    // position on a joint belongs to the later piece alone.
    float start;
    float end;
    const engine::Object* piece;
};

bool EndsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    // The length is compared first, because the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// The approach piece in front of a tunnel is not counted: it has the shadow but no tube.
bool IsTubePiece(const engine::Object& piece) {
    return EndsWith(piece.name(), WorldTexts::kPieceTunnelEntry) || EndsWith(piece.name(), WorldTexts::kPieceTunnelInside) ||
           EndsWith(piece.name(), WorldTexts::kPieceTunnelExit);
}

class RoadOfEveryLocationTest : public testsupport::RideWorldFixture,
                                public ::testing::WithParamInterface<Location> {};

// Rides each location's real layout and checks after each step that the road in view has no holes
// or overlaps, and that the tunnel flags agree with the piece under the bike.
TEST_P(RoadOfEveryLocationTest, HundredKilometresWithoutGapOrOverlapAndTunnelsInOrder) {
    const RoadLayout& layout = RoadLayoutTable::For(GetParam());
    BikeController* bike = MakeBike();
    int errors = 0;
    // Subscribed before the road is built, so errors raised while it wakes are counted as well.
    engine::Log::Subscribe([&errors](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) ++errors;
    });
    PathOrganizer* road = RoadBuilder::Build(layout);
    StepOnce();
    ASSERT_EQ(errors, 0) << "the layout breaks a limit the road relies on";

    // Gathered once from the groups, since the road moves these same objects around for the whole
    // ride. Those switched on at a given step are the ones lying on the road.
    std::vector<engine::Object*> pieces;
    for (const RoadGroup& group : road->roadGroups) {
        pieces.push_back(group.startingRoadPart.Get());
        for (const auto& p : group.innerRoadParts) pieces.push_back(p.Get());
        pieces.push_back(group.endingRoadPart.Get());
    }
    // Taken after the first step, when the road is set up. The same number at the end shows that
    // laying pieces creates and leaves behind no objects.
    const std::size_t objectsAtStart = engine::SceneManager::GetActiveScene().objects().size();
    const float length = road->roadLength;
    int tunnelsEntered = 0;
    int tunnelsLeft = 0;
    bool wasInTunnel = false;
    bool wasInShadow = false;
    std::vector<Span> spans;
    float z = 0.0f;
    int step = 0;
    while (z < 100000.0f) {
        // Speeds from 36 to 180 units per second, changing all the time.
        const float speed = 108.0f + 72.0f * std::sin(static_cast<float>(step) * 0.001f);
        z += speed * engine::Time::fixedDeltaTime;
        PlaceBike(*bike, 0.0f, z);
        StepOnce();
        ++step;

        spans.clear();
        for (const engine::Object* p : pieces) {
            if (p->activeSelf()) {
                const float start = p->transform().position().z;
                spans.push_back({start, start + length, p});
            }
        }
        // Sorted along the road, so an overlap can be found by comparing neighbours and a gap by
        // walking forward once.
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
        // The view: a piece behind the bike and three and a half ahead.
        const float from = std::max(0.0f, z - length);
        // With pieces of 90, a bike at 45 needs road up to 45 + 315 = 360, exactly where the first
        // row of four ends. The next piece must therefore be laid as soon as the bike passes that
        // point.
        const float to = z + 3.5f * length;
        float covered = from;
        const engine::Object* under = nullptr;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (i > 0) {
                // Checked before pieces out of view are skipped, so pieces left lying behind the
                // bike must not overlap either.
                ASSERT_GE(spans[i].start, spans[i - 1].end - 1e-3f) << "pieces overlap at z " << z;
            }
            if (spans[i].end <= from || spans[i].start >= to) continue;
            // `covered` is how far the road is known to reach without a hole. A piece that starts
            // beyond it leaves a gap.
            ASSERT_LE(spans[i].start, covered + 1e-3f) << "gap in the road ahead at z " << covered << ", bike at " << z;
            covered = std::max(covered, spans[i].end);
            if (spans[i].start <= z && z < spans[i].end) under = spans[i].piece;
        }
        ASSERT_GE(covered, to) << "the road ends in view, bike at " << z;
        // The tunnel checks below read this piece's name, so the test stops here if no piece holds
        // the bike.
        ASSERT_NE(under, nullptr);

        // Tunnels: shadow, inside, out; each in its tube pieces, never twice without leaving.
        if (road->isMotorInTunnel != wasInTunnel) {
            if (road->isMotorInTunnel) {
                ++tunnelsEntered;
                // Entries and exits must take turns: after the third entry exactly two tunnels may
                // have been left.
                ASSERT_EQ(tunnelsEntered, tunnelsLeft + 1);
                // The flag must go on while the bike is on the entry piece. Any other piece would
                // mean that the layout's tunnel distance and length do not fit its pieces.
                ASSERT_TRUE(EndsWith(under->name(), WorldTexts::kPieceTunnelEntry)) << under->name() << " at " << z;
            } else {
                ++tunnelsLeft;
                // By the time the flag goes off, the bike must have left the last tube piece, and
                // the shadow must be off as well.
                ASSERT_FALSE(IsTubePiece(*under)) << under->name() << " at " << z;
                ASSERT_FALSE(road->isMotorInTunnelShadow);
            }
            wasInTunnel = road->isMotorInTunnel;
        }
        if (road->isMotorInTunnel) {
            ASSERT_TRUE(IsTubePiece(*under)) << under->name() << " at " << z;
        }
        // Looks only at the step in which the shadow comes on ahead of the tunnel. A step that
        // goes straight inside is covered by the tube check above.
        if (road->isMotorInTunnelShadow && !wasInShadow && !road->isMotorInTunnel) {
            ASSERT_TRUE(EndsWith(under->name(), WorldTexts::kPieceTunnelApproach)) << under->name() << " at " << z;
        }
        // Stored after the checks, because they compare this step with the one before.
        wasInShadow = road->isMotorInTunnelShadow;
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().objects().size(), objectsAtStart);
    EXPECT_EQ(road->activeRoadParts.size(), 4u);
    bool layoutHasTunnel = false;
    for (const RoadGroupRow& g : layout.groups) layoutHasTunnel = layoutHasTunnel || g.hasTunnel;
    if (layoutHasTunnel) {
        // Counts tunnels left and not entered, as the ride may end inside one. More than 20 in
        // 100000 units means at least one tunnel about every 4800.
        EXPECT_GT(tunnelsLeft, 20);
    } else {
        EXPECT_EQ(tunnelsEntered, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, RoadOfEveryLocationTest,
                         ::testing::Values(Location::Highway, Location::Desert, Location::City, Location::Snow),
                         [](const ::testing::TestParamInfo<Location>& info) {
                             // Gives each location a readable test name. The return after the
                             // switch is reached only by a value that is none of the four.
                             switch (info.param) {
                                 case Location::Highway: return std::string("Highway");
                                 case Location::Desert: return std::string("Desert");
                                 case Location::City: return std::string("City");
                                 case Location::Snow: return std::string("Snow");
                             }
                             return std::string("Unknown");
                         });

}  // namespace
}  // namespace game
