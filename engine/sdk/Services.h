#pragma once
// Starts the stand-ins of the mobile services for a run: which scenario they follow, whether a
// player is there to answer (a window: advertisements, dialogs and the banner are drawn and
// answered by hand) or not (headless: the scenario answers), and the data folder where their
// kept answers and analytics files live. Until Start, and after an engine reset: headless, the
// default scenario, nothing kept on disk.
#include <string>

#include "engine/sdk/ServiceScenario.h"

namespace engine::sdk {

enum class ServiceMode { Headless = 0, Window };

class Services {
public:
    // `dataDir` empty: answers are kept for this run only and the analytics go nowhere. Also
    // points the reachability and (headless, or when the scenario names a start) the wall clock
    // at the scenario.
    static void Start(ServiceScenario scenario, ServiceMode mode, std::string dataDir = {});

    static ServiceMode mode();
    static bool windowed() { return mode() == ServiceMode::Window; }
    static const std::string& dataDir();
    // The scenario in force. Tests may change outcomes between calls through it.
    static ServiceScenario& scenario();

    // Back to the state before Start: every service forgets its state (the engine's reset).
    static void Reset();
};

}  // namespace engine::sdk
