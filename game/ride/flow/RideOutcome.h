#pragma once
// The one signal that a ride has reached its results, for whatever plays rides without a person
// watching the screen: the headless ride, the ride tests and the ride benchmark.
//
// GameOverManager::ShowResults calls MarkResultsShown() as its last step, once the earnings are
// paid and saved. Every ride scene starts with the record cleared (the ride scene builder clears
// it), so a restarted ride reaches its own results.
namespace game {

struct RideOutcome {
    // The results of the current ride scene have been shown.
    static inline bool resultsShown = false;

    static void MarkResultsShown() { resultsShown = true; }

    // Back to no results (each ride scene's start; tests).
    static void ResetToClassDefaults() { resultsShown = false; }
};

}  // namespace game
