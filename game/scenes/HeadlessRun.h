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

    // Whether what this run saves reaches the store's file (false: the store could not be opened
    // or may not be written, and nothing of the run is kept).
    static bool StoreKeepsSaves();
    // Whether everything this run saved so far reached the file: the store keeps saves and its
    // last save did not fail.
    static bool EverythingSaved();
    // The store's file (escaped for the terminal) and, when its last save failed, what the file
    // holds now; or why there is none to save to.
    static std::string StoreDescription();

    // A few lines on what was loaded: balances, level, selected bike, quality, career position,
    // and what this run added and saved.
    static std::string Summary(int framesPlayed, int addedCash, int addedGold, bool saved);
};

}  // namespace game
