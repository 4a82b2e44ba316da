#pragma once
// A calendar instant in 100-nanosecond ticks since 0001-01-01 00:00, with its kind (local, UTC
// or unspecified), and its 64-bit binary form: the ticks in the low 62 bits and the kind in the
// top two. A local time is stored as its UTC ticks with the local kind, so it reads back as the
// same instant in any time zone, with the wall-clock ticks and offset of the reader's zone
// (Clock::UtcOffsetSecondsAt).
#include <cstdint>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    std::int64_t ticks = 0;  // in its own kind's clock (local ticks for a local time)
    DateTimeKind kind = DateTimeKind::Unspecified;
    // Offset of local time from UTC at this instant, in ticks (local times only).
    std::int64_t utcOffsetTicks = 0;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    // Seconds since 1970-01-01 UTC.
    double ToUnixSeconds() const;
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind, std::int64_t utcOffsetTicks = 0);
};

}  // namespace engine
