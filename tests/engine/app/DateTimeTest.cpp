/*
 * Converts DateTime values to a 64-bit binary form and to Unix seconds and back, with Clock fixed
 * to a chosen instant and zone. A local value carries wall-clock ticks and its offset from UTC,
 * but its binary form stands for the instant, so reading it back uses the clock's zone at that
 * moment. The tests therefore set the clock before FromBinary.
 */
#include "engine/app/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "support/EngineFixture.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;

// DateTime takes its offsets in ticks, while Clock::Set takes them in seconds.
constexpr std::int64_t kHour = 3600LL * DateTime::kTicksPerSecond;
// A quarter of a second is exact in binary, so the fraction adds no rounding of its own.
constexpr double kSomeInstant = 1767225600.0 + 0.25;  // 2026-01-01 00:00:00.25 UTC

class DateTimeTest : public testsupport::EngineFixture {};

// The kind sits in the top two bits. Kind 2 sets the sign bit, so without the unsigned cast the
// shift would give -2.
std::uint64_t KindBits(std::int64_t binary) { return static_cast<std::uint64_t>(binary) >> 62; }

TEST_F(DateTimeTest, BinaryRoundTripKeepsTicksAndKind) {
    struct Case {
        const char* name;
        int zoneSeconds;  // the clock's local offset while writing and reading
        DateTime value;
        std::uint64_t kindBits;
    };
    const std::vector<Case> cases = {
        {"utc", 0, DateTime::FromUnixSeconds(kSomeInstant, DateTimeKind::Utc), 1},
        {"unspecified", 0, DateTime{123456789, DateTimeKind::Unspecified, 0}, 0},
        {"local east of utc", 3600, DateTime::FromUnixSeconds(kSomeInstant, DateTimeKind::Local, kHour), 2},
        {"local west of utc", -5 * 3600, DateTime::FromUnixSeconds(kSomeInstant, DateTimeKind::Local, -5 * kHour), 2},
        {"local at utc", 0, DateTime::FromUnixSeconds(kSomeInstant, DateTimeKind::Local, 0), 2},
        // One hour into year 1 at two hours east: the UTC reading is before the calendar starts.
        {"local before the first utc tick", 7200, DateTime{kHour, DateTimeKind::Local, 2 * kHour}, 2},
        {"the last tick, utc", 0, DateTime{3'155'378'975'999'999'999, DateTimeKind::Utc, 0}, 1},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The zone must match the offset of the value in the row, or a local time would come back
        // with other ticks.
        Clock::Set([] { return kSomeInstant; }, tc.zoneSeconds);
        const std::int64_t binary = tc.value.ToBinary();
        EXPECT_EQ(KindBits(binary), tc.kindBits);
        const DateTime back = DateTime::FromBinary(binary);
        EXPECT_EQ(back.kind, tc.value.kind);
        EXPECT_EQ(back.ticks, tc.value.ticks);
        EXPECT_EQ(back.utcOffsetTicks, tc.value.utcOffsetTicks);
        EXPECT_EQ(back.ToBinary(), binary);
    }
}

TEST_F(DateTimeTest, LocalTimeReadInAnotherZoneIsTheSameInstant) {
    Clock::Set([] { return kSomeInstant; }, 3600);
    const DateTime written = Clock::Now();
    const std::int64_t binary = written.ToBinary();

    // Written at 01:00 on 1 January one hour east, the value reads as 22:00 on 31 December two
    // hours west: three hours apart on the wall, the same instant.
    Clock::Set([] { return kSomeInstant; }, -7200);
    const DateTime read = DateTime::FromBinary(binary);
    EXPECT_EQ(read.kind, DateTimeKind::Local);
    EXPECT_DOUBLE_EQ(read.ToUnixSeconds(), written.ToUnixSeconds());
    // Its wall-clock reading is the reader's: comparable with the reader's Now.
    EXPECT_EQ(read.ticks, Clock::Now().ticks);
    EXPECT_EQ(read.utcOffsetTicks, -2 * kHour);
}

TEST_F(DateTimeTest, UnixSecondsRoundTrip) {
    for (const double s : {0.0, 1.5, kSomeInstant, -86400.0}) {
        SCOPED_TRACE(s);
        for (const auto kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
            // The three-hour offset is passed for all three kinds and must not show in the seconds
            // that come back.
            const DateTime d = DateTime::FromUnixSeconds(s, kind, 3 * kHour);
            EXPECT_NEAR(d.ToUnixSeconds(), s, 1e-6);
        }
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(0.0, DateTimeKind::Utc).ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixSeconds(0.0, DateTimeKind::Local, kHour).ticks, DateTime::kUnixEpochTicks + kHour);
}

TEST_F(DateTimeTest, ClockCanBeSetAndReset) {
    double now = kSomeInstant;
    // The lambda refers to now, so adding to the variable moves the clock on. The offset of an
    // hour and a half shows that zones need not be whole hours.
    Clock::Set([&now] { return now; }, 5400);
    EXPECT_EQ(Clock::UtcNow().kind, DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ(Clock::UtcNow().ToUnixSeconds(), kSomeInstant);
    const DateTime local = Clock::Now();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.ticks - Clock::UtcNow().ticks, 5400LL * DateTime::kTicksPerSecond);
    now += 86400.0;
    EXPECT_DOUBLE_EQ(Clock::Now().ToUnixSeconds(), kSomeInstant + 86400.0);

    Clock::Reset();
    const double system =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Five seconds allow for the time between the two readings. The local reading must agree as
    // well, since its offset is taken out again.
    EXPECT_NEAR(Clock::UtcNow().ToUnixSeconds(), system, 5.0);
    EXPECT_NEAR(Clock::Now().ToUnixSeconds(), system, 5.0);
}

}  // namespace
