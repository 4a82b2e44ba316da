#pragma once
// Puts every piece of engine state that outlives a test back to its start-up values: the object
// runtime and frame loop, time, application facts, wall clock, quality level, random streams
// and the log's filter and subscribers. Engine tests derive their fixtures from EngineFixture.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"

namespace testsupport {

inline void ResetEngineState() {
    engine::Engine::Reset();
    engine::Time::Reset();
    engine::Application::Reset();
    engine::Clock::Reset();
    engine::QualitySettings::Reset();
    engine::Random::ResetToClassDefaults();
    engine::Log::Reset();
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    void TearDown() override { ResetEngineState(); }
};

}  // namespace testsupport
