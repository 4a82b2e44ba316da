#pragma once
// A whole ride without a window, from the request to the summary: what `overtake --ride
// --headless` does once start-up has run, and what the ride tests do in one process.
#include <cstdint>
#include <string>

#include "game/scenes/RideControlScript.h"
#include "game/scenes/RideRequest.h"
#include "game/scenes/RideSummary.h"

namespace game {

class HeadlessRide {
public:
    // Makes the request's ride selection, plays the ride until its results, until it leaves the
    // ride or for at most `frameLimit` frames, and reads what it came to. False, with the reason
    // in `error`, when the request cannot be ridden: then nothing has been played or changed.
    // `seed` is the global seed the run was started with (it goes into the summary).
    static bool Ride(const RideRequest& request, int frameLimit, std::uint64_t seed, RideSummary& summary,
                     std::string& error);

    // The hand of a headless ride given no input script: nobody is there to close the first
    // ride's controls help (which stops time until it is closed), so this closes it at once as a
    // finger would, and then leaves the bike to itself.
    static RideControlScript HandsOff();

    // The summary followed by where the ride's saves went, and, when they did not all get there,
    // what of the ride was not saved.
    static std::string Report(const RideSummary& summary);
};

}  // namespace game
