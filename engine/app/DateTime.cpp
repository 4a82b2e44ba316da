/*
 * Converts a date and time between ticks, a 64-bit binary form and Unix seconds. UTC ticks are the
 * common ground: a local value has its stored offset subtracted on the way out, and an offset
 * added on the way in. An unspecified kind has no offset, so its ticks count as UTC when seconds
 * are asked for.
 */
#include "engine/app/DateTime.h"

#include <cmath>

#include "engine/app/Clock.h"

namespace engine {

namespace {
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr std::uint64_t kKindLocal = 0x8000000000000000ull;
constexpr std::uint64_t kKindUtc = 0x4000000000000000ull;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
}  // namespace

std::int64_t DateTime::ToBinary() const {
    switch (kind) {
        case DateTimeKind::Local: {
            std::int64_t t = ticks - utcOffsetTicks;
            // A local time early in year 1 can be before tick 0 in UTC. Adding 2^62 keeps the top
            // two bits free for the kind: -1 becomes 0x3FFFFFFFFFFFFFFF, which is above kMaxTicks,
            // so FromBinary knows to subtract 2^62 again.
            if (t < 0) t = kTicksCeiling + t;
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(t) | kKindLocal);
        }
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kKindUtc);
        case DateTimeKind::Unspecified:
            return ticks;
    }
    return ticks;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const auto u = static_cast<std::uint64_t>(binary);
    DateTime d;
    if (u & kKindLocal) {
        std::int64_t t = static_cast<std::int64_t>(u & kTicksMask);
        if (t > kMaxTicks) t -= kTicksCeiling;
        // The stored ticks are UTC; read back in the reader's time zone, so the value compares
        // with the reader's Clock::Now.
        const double unixSeconds =
            static_cast<double>(t - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
        d.kind = DateTimeKind::Local;
        d.utcOffsetTicks = static_cast<std::int64_t>(Clock::UtcOffsetSecondsAt(unixSeconds)) * kTicksPerSecond;
        d.ticks = t + d.utcOffsetTicks;
    } else if (u & kKindUtc) {
        d.kind = DateTimeKind::Utc;
        d.ticks = static_cast<std::int64_t>(u & kTicksMask);
    } else {
        d.kind = DateTimeKind::Unspecified;
        d.ticks = static_cast<std::int64_t>(u & kTicksMask);
    }
    return d;
}

double DateTime::ToUnixSeconds() const {
    const std::int64_t utc = kind == DateTimeKind::Local ? ticks - utcOffsetTicks : ticks;
    return static_cast<double>(utc - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind, std::int64_t utcOffsetTicks) {
    DateTime d;
    d.kind = kind;
    d.utcOffsetTicks = kind == DateTimeKind::Local ? utcOffsetTicks : 0;
    // Near 1.7e9 seconds a double moves in steps of about 0.24 microseconds, so a trip through
    // seconds can shift the value by a tick or two.
    const auto utcTicks = static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond))) +
                          kUnixEpochTicks;
    d.ticks = utcTicks + d.utcOffsetTicks;
    return d;
}

}  // namespace engine
