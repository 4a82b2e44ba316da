/*
 * Checks the seeded random generator: repeatable sequences, the bounds and spread of its draws,
 * and the named streams that share a global seed. The range tests draw many values from a fixed
 * seed, so their statistical limits give the same result on each run. The stream tests change
 * state shared by the whole class, so they set the global seed or restore the defaults before each
 * sequence they compare.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::Random;

class RandomTest : public testsupport::EngineFixture {};

// Advances the generator it is given by n steps, so calling it is also how the tests move a stream
// along.
std::vector<std::uint64_t> Draw(Random& r, int n) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextU64());
    return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    EXPECT_EQ(Draw(a, 50), Draw(b, 50));
    EXPECT_NE(Draw(a, 50), Draw(c, 50));
    // By now a has made 100 draws and b only 50. Seeding must discard that position, or the next
    // values would differ.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.RangeInclusive(0, 1000), b.RangeInclusive(0, 1000));
    EXPECT_EQ(a.Value(), b.Value());
}

TEST_F(RandomTest, RangeInclusiveStaysWithinAndReachesBothEnds) {
    struct Case {
        int lo, hi;
        // These differ from lo and hi only where the bounds are given in reverse: {6, 1} must
        // yield 1 to 6.
        int expectedMin, expectedMax;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 0},     {5, 5, 5, 5},       {-2, 2, -2, 2},
        {0, 1, 0, 1},     {6, 1, 1, 6},  // the bounds may come in either order
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
    };
    Random r(1);
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.lo) + ".." + std::to_string(tc.hi));
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = r.RangeInclusive(tc.lo, tc.hi);
            ASSERT_GE(v, tc.expectedMin);
            ASSERT_LE(v, tc.expectedMax);
            seen.insert(v);
        }
        EXPECT_EQ(*seen.begin(), tc.expectedMin);
        EXPECT_EQ(*seen.rbegin(), tc.expectedMax);
        // As many distinct values as the range holds means that none was skipped: -2..2 needs 2 -
        // (-2) + 1 = 5. Widening first keeps the subtraction out of int, where the bounds lie near
        // its limits.
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(tc.expectedMax) - tc.expectedMin + 1);
    }
    // The full int range neither overflows nor sticks to one half.
    int negatives = 0;
    // About 500 of the 1000 draws should be negative. The limits of 400 and 600 lie more than six
    // standard deviations (about 16 each) away from that.
    for (int i = 0; i < 1000; ++i) negatives += r.RangeInclusive(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    EXPECT_GT(negatives, 400);
    EXPECT_LT(negatives, 600);
}

TEST_F(RandomTest, FloatRangeStaysWithinItsHalfOpenBounds) {
    struct Case {
        float lo, hi;
    };
    // The last case is so coarse in float that rounding alone would reach the upper bound.
    const std::vector<Case> cases = {{0, 1}, {-5, 5}, {2.5f, 2.75f}, {16777216.0f, 16777220.0f}};
    Random r(3);
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.lo) + ".." + std::to_string(tc.hi));
        // Each starts at the opposite bound, so the first draw within the range replaces it.
        float lowest = tc.hi, highest = tc.lo;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.Range(tc.lo, tc.hi);
            ASSERT_GE(v, tc.lo);
            ASSERT_LT(v, tc.hi);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Spread over the range, not stuck at one end.
        EXPECT_LE(lowest, tc.lo + (tc.hi - tc.lo) * 0.1f);
        // Half the range is the most that can be asked here: in the coarse case the largest
        // permitted value, 16777218, is exactly lo + 4 * 0.5.
        EXPECT_GE(highest, tc.lo + (tc.hi - tc.lo) * 0.5f);
    }
    // An empty range has no value below its upper bound, so the bound itself is returned.
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

TEST_F(RandomTest, InsideUnitSphereStaysInsideAndFillsIt) {
    Random r(5);
    int outerShell = 0;
    for (int i = 0; i < 5000; ++i) {
        const engine::Vector3 v = r.InsideUnitSphere();
        ASSERT_LE(v.Magnitude(), 1.0f + 1e-6f);
        if (v.Magnitude() > 0.8f) ++outerShell;
    }
    // The shell beyond 0.8 holds about half of the volume (1 - 0.8^3 = 0.488).
    EXPECT_GT(outerShell, 2200);
    // 5000 * 0.488 gives about 2440. Picking the radius evenly would crowd the centre and put only
    // about 1000 points in the shell.
    EXPECT_LT(outerShell, 2700);
}

TEST_F(RandomTest, StreamsAreIndependentAndFollowTheGlobalSeed) {
    Random::SetGlobalSeed(99);
    const auto trafficAlone = Draw(Random::Stream("traffic"), 20);

    Random::SetGlobalSeed(99);
    Draw(Random::Stream("sound"), 37);  // another purpose draws in between
    // The 37 draws in between must not shift this stream, so adding a consumer of random numbers
    // in one place leaves the others as they were.
    EXPECT_EQ(Draw(Random::Stream("traffic"), 20), trafficAlone);

    Random::SetGlobalSeed(99);
    // Under one global seed the name alone has to set the two sequences apart.
    EXPECT_NE(Draw(Random::Stream("sound"), 20), Draw(Random::Stream("traffic"), 20));
    Random::SetGlobalSeed(100);
    EXPECT_NE(Draw(Random::Stream("traffic"), 20), trafficAlone);
    // The same name yields the same object, so callers share one position in the sequence.
    EXPECT_EQ(&Random::Stream("traffic"), &Random::Stream("traffic"));
}

TEST_F(RandomTest, ResetRestoresTheStartUpStreams) {
    Random::ResetToClassDefaults();
    const auto first = Draw(Random::Stream("weather"), 10);
    Random::SetGlobalSeed(1234);
    // Both the seed and the position are now off their defaults, so the reset has to put back
    // both.
    Draw(Random::Stream("weather"), 3);
    Random::ResetToClassDefaults();
    EXPECT_EQ(Draw(Random::Stream("weather"), 10), first);
}

TEST_F(RandomTest, TheFingerprintFollowsTheSeedAndEveryDrawWithoutDrawing) {
    Random::SetGlobalSeed(5);
    Draw(Random::Stream("traffic"), 3);
    const std::uint64_t print = Random::Fingerprint();
    EXPECT_EQ(Random::Fingerprint(), print);  // taking it draws nothing

    Random::SetGlobalSeed(5);
    Draw(Random::Stream("traffic"), 3);
    EXPECT_EQ(Random::Fingerprint(), print);
    Draw(Random::Stream("traffic"), 1);
    // A single further draw is enough to change the print, even though the seed and the set of
    // streams are the same.
    EXPECT_NE(Random::Fingerprint(), print);

    Random::SetGlobalSeed(6);
    Draw(Random::Stream("traffic"), 3);
    EXPECT_NE(Random::Fingerprint(), print);
    // The same draws by another stream are another state.
    Random::SetGlobalSeed(5);
    // Seed and number of draws match the first print; only the name of the stream that drew
    // differs.
    Draw(Random::Stream("sound"), 3);
    EXPECT_NE(Random::Fingerprint(), print);
}

}  // namespace
