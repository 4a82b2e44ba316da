#pragma once
// A clean engine and game state for the ride's world (road, traffic, look), with a stand-in
// rider: an object with the player tag and a bike whose own riding is switched off, so that a
// test rides it by setting its transform and its speed between frames.
#include <gtest/gtest.h>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/bike/BikeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"

namespace testsupport {

class RideWorldFixture : public EngineFixture {
protected:
    static constexpr float kBikeBodyHeight = 1.6f;
    static constexpr float kBikeBodyLength = 2.4f;

    void SetUp() override { ResetEngineAndGameState(); }
    void TearDown() override { ResetEngineAndGameState(); }

    static game::BikeController* MakeBike(float x = 0.0f, float z = 0.0f) {
        engine::Object* object = engine::Object::Create("Bike");
        object->SetTag(game::RideTexts::kPlayerTag);
        object->SetLayer(game::kBikeBodyLayer);  // where the ride's bike lies, and the traffic looks
        object->transform().SetPosition({x, 0.0f, z});
        auto* bike = object->AddComponent<game::BikeController>();
        bike->SetEnabled(false);
        // The body the traffic's rays meet: as wide as the bike's half width says, a rider high.
        auto* body = object->AddComponent<engine::BoxCollider>();
        body->SetTrigger(true);
        body->SetSize({2.0f * bike->halfWidth, kBikeBodyHeight, kBikeBodyLength});
        body->SetCenter({0.0f, kBikeBodyHeight * 0.5f, 0.0f});
        return bike;
    }

    static void PlaceBike(game::BikeController& bike, float x, float z) { bike.transform().SetPosition({x, 0.0f, z}); }

    // One frame of exactly one physics step.
    static void StepOnce() { engine::HeadlessDriver::Step(engine::Time::fixedDeltaTime); }
};

}  // namespace testsupport
