/*
 * Plays one ride from request to summary with no window, and words the result for the terminal.
 * Ride applies the selection, lets a RideRunner play against a headless driver and collects the
 * summary; Report then adds what became of the saves.
 */
#include "game/scenes/HeadlessRide.h"

#include <cstdio>

#include "engine/backend/HeadlessDriver.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/resources/HudLayout.h"
#include "game/resources/RideRunTexts.h"
#include "game/scenes/HeadlessRun.h"
#include "game/scenes/RideRunner.h"
#include "game/scenes/RideSelection.h"
#include "game/state/Utility.h"

namespace game {

bool HeadlessRide::Ride(const RideRequest& request, int frameLimit, std::uint64_t seed, RideSummary& summary,
                        std::string& error) {
    // Comes before the runner exists, so a refused request returns with the summary untouched.
    if (!RideSelection::Apply(request, error)) return false;
    RideRunner runner(frameLimit);
    runner.Begin();
    engine::HeadlessDriver driver;
    runner.RunToEnd(driver);
    summary = RideSummary::Collect(runner, runner.framesPlayed(), frameLimit, seed);
    return true;
}

RideControlScript HeadlessRide::HandsOff() {
    RideControlScript script;
    // Past start-up and the ride scene's first frame, when the help is up if it is shown.
    constexpr double kPress = 0.1, kRelease = 0.2;
    // A tap is a pair: the press at 0.1 and the release at 0.2 name the same button.
    script.AddControlEvent({kPress, true, HudLayout::kControlsHelpCloseName, 0, false});
    script.AddControlEvent({kRelease, false, HudLayout::kControlsHelpCloseName, 0, false});
    return script;
}

std::string HeadlessRide::Report(const RideSummary& summary) {
    char line[2048];
    // The format is picked at run time, so both texts must take exactly one string. A description
    // too long for the buffer is cut, not overrun.
    std::snprintf(line, sizeof line, HeadlessRun::StoreKeepsSaves() ? RideRunTexts::kSavedTo : RideRunTexts::kNotSaved,
                  HeadlessRun::StoreDescription().c_str());
    std::string report = summary.Text() + line;
    if (!HeadlessRun::EverythingSaved()) {
        // The buffer can be used again because its first text is already copied into the report.
        std::snprintf(line, sizeof line, RideRunTexts::kNotSavedWhat,
                      Utility::FormatGroupedNumber(summary.cashEarned).c_str(),
                      engine::PlayerPrefs::PendingChangeCount());
        report += line;
    }
    return report;
}

}  // namespace game
