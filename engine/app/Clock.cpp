/*
 * Supplies UTC and local time from the system clock or from an installed source. The source and
 * its fixed offset are shared by the whole process, and both apply together, so local time under a
 * source does not depend on the machine's time zone.
 */
#include "engine/app/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::function<double()> source;
int fixedOffsetSeconds = 0;

double SystemUnixSeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

int SystemOffsetSeconds(double unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC at that moment, daylight saving included.
    return static_cast<int>(local.tm_gmtoff);
}
}  // namespace

DateTime Clock::UtcNow() {
    const double s = source ? source() : SystemUnixSeconds();
    return DateTime::FromUnixSeconds(s, DateTimeKind::Utc);
}

DateTime Clock::Now() {
    const double s = source ? source() : SystemUnixSeconds();
    const int offset = source ? fixedOffsetSeconds : SystemOffsetSeconds(s);
    return DateTime::FromUnixSeconds(s, DateTimeKind::Local,
                                     static_cast<std::int64_t>(offset) * DateTime::kTicksPerSecond);
}

int Clock::UtcOffsetSecondsAt(double unixSeconds) {
    return source ? fixedOffsetSeconds : SystemOffsetSeconds(unixSeconds);
}

// An empty function brings back the system clock, and the offset given with it is then ignored.
void Clock::Set(std::function<double()> unixSecondsSource, int utcOffsetSeconds) {
    source = std::move(unixSecondsSource);
    fixedOffsetSeconds = utcOffsetSeconds;
}

}  // namespace engine
