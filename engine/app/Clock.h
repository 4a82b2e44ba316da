#pragma once
// The wall clock. Game logic reads the date and time only through here, so tests can set it.
#include <functional>

#include "engine/app/DateTime.h"

namespace engine {

class Clock {
public:
    // The current local time.
    static DateTime Now();
    // The current time in UTC.
    static DateTime UtcNow();
    // Replaces the clock with a source of Unix seconds (UTC) and a fixed local offset in
    // seconds; pass nullptr to go back to the system clock.
    static void Set(std::function<double()> unixSecondsSource, int utcOffsetSeconds = 0);
    static void Reset() { Set(nullptr); }
    // Offset of local time from UTC at that instant, in seconds: the set offset while a source
    // is set, else the system's time zone.
    static int UtcOffsetSecondsAt(double unixSeconds);
};

}  // namespace engine
