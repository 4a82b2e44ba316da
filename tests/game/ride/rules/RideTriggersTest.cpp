// The checkpoint gate and the finish line react to the bike's trigger volume passing through
// them, and to nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/resources/RideTexts.h"
#include "game/resources/RideTypes.h"
#include "game/ride/hud/InGameUIManager.h"
#include "game/ride/rules/CheckPointReached.h"
#include "game/ride/rules/FinishTrigger.h"
#include "game/scenes/RideHudBuilder.h"
#include "tests/support/RideFixture.h"

namespace game {
namespace {

class RideTriggersTest : public testsupport::RideFixture {
protected:
    // The base set-up comes first, then the banner's manager and a log listener. The listener
    // stores the first string of each message in lines, so a test can look for a line after
    // something has passed.
    void SetUp() override {
        RideFixture::SetUp();
        engine::Physics::SetGravity({0, 0, 0});
        hud = RideHudBuilder::Build().manager;
        engine::Log::Subscribe([this](const std::string& text, const std::string&, engine::LogType) {
            lines.push_back(text);
        });
    }
    // A volume on the road at z that the ride's triggers sit on.
    static engine::Object* Gate(const char* name, float z) {
        // The volume is 12 wide, 4 high and 1 deep, so a gate at z 20 fills z 19.5 to 20.5 with
        // its collider centred on it. It has no rigidbody; the mover in Pass brings one.
        engine::Object* gate = engine::Object::Create(name);
        gate->transform().SetPosition({0, 0.5f, z});
        auto* box = gate->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({12, 4, 1});
        return gate;
    }
    // A moving volume like the bike's trigger, with this layer and tag, from z -5 to +5.
    void Pass(float z, int layer, const char* tag) {
        engine::Object* mover = engine::Object::Create("BikeTrigger");
        mover->SetLayer(layer);
        mover->SetTag(tag);
        mover->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        mover->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        // Quarter steps are exact in a float, so the loop covers 41 positions and reaches z + 5
        // itself. For z 20 it goes from 15 to 25, and the gate is four of these steps deep, so the
        // mover cannot jump over it.
        for (float at = z - 5.0f; at <= z + 5.0f; at += 0.25f) {
            mover->transform().SetPosition({0, 0.5f, at});
            Step();
        }
        engine::Object::Destroy(mover);
        Step();
    }

    engine::Ref<InGameUIManager> hud;
    std::vector<std::string> lines;
};

TEST_F(RideTriggersTest, OnlyTheBikesTriggerVolumeShowsTheCheckpointBanner) {
    Gate("Checkpoint", 20.0f)->AddComponent<CheckPointReached>();
    // Each refused row differs from the last one in a single property, the tag or the layer, so a
    // trigger that checked just one of the two would fail a row.
    const struct {
        const char* name;
        int layer;
        const char* tag;
        bool shown;
    } rows[] = {
        {"traffic", kBikeTriggerLayer, RideTexts::kTrafficTag, false},
        {"the bike's body layer", kBikeBodyLayer, RideTexts::kPlayerTag, false},
        {"the bike's trigger volume", kBikeTriggerLayer, RideTexts::kPlayerTag, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The banner is shared by the rows, so it is hidden before each pass and an earlier result
        // cannot count for a later one.
        hud->checkPointReached->SetActive(false);
        Pass(20.0f, row.layer, row.tag);
        EXPECT_EQ(hud->checkPointReached->activeSelf(), row.shown);
    }
}

TEST_F(RideTriggersTest, TheFinishLineLogsWhatCrossesAndLetsTheConfettiFlyForTheBike) {
    engine::Object* confetti = engine::Object::Create("Confetti");
    confetti->SetActive(false);
    Gate("Finish", 50.0f)->AddComponent<FinishTrigger>()->confetti = confetti;
    Pass(50.0f, kBikeTriggerLayer, RideTexts::kTrafficTag);
    EXPECT_FALSE(confetti->activeSelf());
    // Traffic leaves a log line too, made of the prefix and the mover's object name; the tag
    // decides about the confetti.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(RideTexts::kFinishLinePrefix) + "BikeTrigger"),
              lines.end());
    Pass(50.0f, kBikeTriggerLayer, RideTexts::kPlayerTag);
    EXPECT_TRUE(confetti->activeSelf());
}

// The rules copy the scene's finish line (which waits inactive with its confetti under it): the
// copy's own confetti flies, not the template's.
TEST_F(RideTriggersTest, ACopiedFinishLineLetsItsOwnConfettiFly) {
    engine::Object* finish = Gate("Finish", 0.0f);
    finish->SetActive(false);
    engine::Object* confetti = engine::Object::Create("Confetti");
    confetti->transform().SetParent(&finish->transform(), false);
    confetti->SetActive(false);
    // The reference points at a child of the same object, so Instantiate has to turn it into the
    // matching child of the copy. If the copy kept the old pointer, the template's confetti would
    // fly and both last checks would fail.
    finish->AddComponent<FinishTrigger>()->confetti = confetti;

    engine::Object* copy = engine::Object::Instantiate(finish);
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({0, 0.5f, 50.0f});
    copy->SetActive(true);
    Step();
    Pass(50.0f, kBikeTriggerLayer, RideTexts::kPlayerTag);
    const engine::Transform* own = copy->transform().Find("Confetti");
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_FALSE(confetti->activeSelf());
}

}  // namespace
}  // namespace game
