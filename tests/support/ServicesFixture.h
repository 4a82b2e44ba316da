#pragma once
// A clean engine with the services' stand-ins started on a scenario, headless or as in a window,
// with a data folder of its own; frames stepped on the unscaled clock. Restart() starts them
// again on the same folder, as a new run of the game would.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/sdk/CallRecord.h"
#include "engine/sdk/ScenarioBuilder.h"
#include "engine/sdk/ServiceStore.h"
#include "engine/sdk/Services.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace testsupport {

class ServicesFixture : public EngineFixture {
protected:
    static constexpr float kFrame = 0.1f;

    void Start(const engine::sdk::ServiceScenario& scenario = {},
               engine::sdk::ServiceMode mode = engine::sdk::ServiceMode::Headless) {
        engine::sdk::Services::Start(scenario, mode, dir->Path());
    }
    // A new installation: the engine's state and the data folder both go (a table's next row).
    void Fresh(const engine::sdk::ServiceScenario& scenario = {},
               engine::sdk::ServiceMode mode = engine::sdk::ServiceMode::Headless) {
        ResetEngineState();
        dir = std::make_unique<TempDir>();
        Start(scenario, mode);
    }
    // A new run on the same data folder: the engine's state goes, the folder stays.
    void Restart(const engine::sdk::ServiceScenario& scenario = {},
                 engine::sdk::ServiceMode mode = engine::sdk::ServiceMode::Headless) {
        ResetEngineState();
        Start(scenario, mode);
    }
    // Frames of kFrame until `seconds` of unscaled time have passed.
    static void Wait(double seconds) {
        const double until = engine::Time::realtimeAsDouble + seconds - 1e-6;
        while (engine::Time::realtimeAsDouble < until) engine::HeadlessDriver::Step(kFrame);
    }
    static void Frame() { engine::HeadlessDriver::Step(kFrame); }
    static std::vector<std::string> Lines(const char* service) { return engine::sdk::CallRecord::Lines(service); }
    // The lines of a services' file in the data folder.
    static std::vector<std::string> FileLines(const char* fileName) {
        std::ifstream in(engine::sdk::ServiceStore::PathOf(fileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
};

}  // namespace testsupport
