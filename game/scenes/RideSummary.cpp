/*
 * Takes a snapshot of a finished ride and turns it into printable text. Collect copies the static
 * settings, the referee's tallies, the profile's gains and the state hash into plain values, so
 * Result and Text work from the copy and never look at the scene. The tallies are optionals:
 * without a referee they stay empty and print as not measured instead of as zero.
 */
#include "game/scenes/RideSummary.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/resources/RideRunTexts.h"
#include "game/resources/RideSelectionNames.h"
#include "game/resources/Strings.h"
#include "game/ride/rules/PlayManager.h"
#include "game/scenes/RideStateHash.h"
#include "game/state/Levels.h"
#include "game/state/PlayerProgress.h"
#include "game/state/RideSettings.h"
#include "game/state/Utility.h"

namespace game {

namespace {

namespace Texts = RideRunTexts;
namespace Names = RideSelectionNames;

// A float with `decimals` decimals and a decimal point whatever the locale.
std::string Fixed(float value, int decimals) {
    // The largest float has 39 digits before the point, so with a sign and the one or two decimals
    // used here it fits well within 64 characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // std::to_chars writes no terminating zero, so the string is made from the two ends.
    return error == std::errc{} ? std::string(buffer, end) : std::string(Texts::kNotMeasured);
}

// Rounds to the nearest whole number, halves away from zero: 1234.5 is grouped as 1235.
std::string Grouped(const std::optional<float>& value) {
    return value ? Utility::FormatGroupedNumber(Utility::ClampToInt(std::llround(*value))) : Texts::kNotMeasured;
}

std::string WithSuffix(const std::optional<float>& value, int decimals, const char* suffix) {
    return value ? Fixed(*value, decimals) + suffix : Texts::kNotMeasured;
}

}  // namespace

RideSummary RideSummary::Collect(const RideRunner& runner, int frames, int frameLimit, std::uint64_t seed) {
    RideSummary s;
    s.scene = engine::SceneManager::GetActiveScene().name();
    s.mode = RideSettings::mode;
    if (s.mode == Mode::Career) {
        // The stored index counts from 0, so index 0 is shown as level 1. Without a Levels
        // instance the level stays empty.
        if (const Levels* levels = Levels::CachedInstance()) s.level = levels->selectedMissionIndex + 1;
    }
    s.location = RideSettings::location;
    s.timeOfDay = RideSettings::timeOfDay;
    s.direction = RideSettings::trafficDirection;
    s.stop = runner.stop();
    s.frameLimit = frameLimit;
    s.sceneLeftFor = runner.sceneLeftFor();
    if (const PlayManager* rules = engine::Object::FindFirstObjectOfType<PlayManager>()) {
        s.missionCompleted = rules->isMissionCompleted;
        s.missionCompletedWithStar = rules->isMissionCompletedWithStar;
        s.score = rules->score;
        s.distanceMetres = rules->distanceInMeters;
        s.rideSeconds = rules->gamePlayTime;
        s.overtakes = rules->overtakeCount;
    }
    // The profile holds running totals, so the ride's share is the difference from what the runner
    // noted before it: 1500 now and 1200 before gives 300.
    s.cashEarned = PlayerProgress::totalCashEarned - runner.cashEarnedBefore();
    s.crashes = PlayerProgress::crashCount - runner.crashesBefore();
    s.frames = frames;
    s.gameSeconds = engine::Time::time;
    s.seed = seed;
    s.stateHash = RideStateHash::Compute();
    return s;
}

std::string RideSummary::Result() const {
    char text[256];
    switch (stop) {
        case RideStop::Results:
            // Only Career has missions to pass or fail. The star is tested first, because a ride
            // with a star would otherwise read as merely completed.
            if (mode != Mode::Career) return Texts::kStopEnded;
            if (missionCompletedWithStar) return Texts::kStopCompletedWithStar;
            return missionCompleted ? Texts::kStopCompleted : Texts::kStopFailed;
        case RideStop::FrameLimit:
            std::snprintf(text, sizeof text, Texts::kStopFrameLimit, frameLimit);
            return text;
        case RideStop::LeftRide:
            std::snprintf(text, sizeof text, Texts::kStopLeft, sceneLeftFor.c_str());
            return text;
        case RideStop::RunStopped: return Texts::kStopRunStopped;
        // Both leave the switch and share the text after it, so a summary whose stop was never set
        // also reads as having no ride scene.
        case RideStop::NoRideScene:
        case RideStop::Running: break;
    }
    return Texts::kStopNoRideScene;
}

std::string RideSummary::Text() const {
    const std::string levelText = level ? std::to_string(*level) : std::string(Texts::kNoLevel);
    const std::string overtakesText = overtakes ? std::to_string(*overtakes) : std::string(Texts::kNotMeasured);
    char text[2048];
    // The arguments must match the summary format in number, order and type. The temporary strings
    // live until the call returns, which keeps their c_str pointers valid, and the casts give the
    // 64-bit values one type on every platform.
    std::snprintf(text, sizeof text, Texts::kSummaryFormat, Strings::kGameTitle, scene.c_str(),
                  Names::NameOf(Names::kModes, mode), levelText.c_str(), Names::NameOf(Names::kLocations, location),
                  Names::NameOf(Names::kTimesOfDay, timeOfDay), Names::NameOf(Names::kDirections, direction),
                  Result().c_str(), Grouped(score).c_str(), WithSuffix(distanceMetres, 0, Texts::kMetresSuffix).c_str(),
                  WithSuffix(rideSeconds, 1, Texts::kSecondsSuffix).c_str(), overtakesText.c_str(),
                  Utility::FormatGroupedNumber(cashEarned).c_str(), crashes, frames,
                  (Fixed(gameSeconds, 2) + Texts::kSecondsSuffix).c_str(), static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(stateHash));
    return text;
}

}  // namespace game
