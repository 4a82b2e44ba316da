#pragma once
// Puts every piece of engine state that outlives a test back to its start-up values: the object
// runtime and frame loop, and every registered module (time, application facts, wall clock,
// quality level, random streams, the log's filter and subscribers, audio, ...). Engine tests
// derive their fixtures from EngineFixture.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace testsupport {

inline void ResetEngineState() { engine::Engine::Reset(); }

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
    void TearDown() override { ResetEngineState(); }
};

}  // namespace testsupport
