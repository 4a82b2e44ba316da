#pragma once
// What the headless run of the game does after start-up, and the summary it prints.
#include <string>

namespace game {

class HeadlessRun {
public:
    // Adds the amounts to the balances (and to the lifetime earnings), saves the counters and
    // flushes. Nothing to add: nothing saved, true. False when the flush failed (no store file
    // included).
    static bool ApplyEarnings(int cash, int gold);

    // A few lines on what was loaded: balances, level, selected bike, quality, career position,
    // and what this run added and saved.
    static std::string Summary(int framesPlayed, int addedCash, int addedGold, bool saved);
};

}  // namespace game
