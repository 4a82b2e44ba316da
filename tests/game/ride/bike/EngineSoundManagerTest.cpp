// The scene's engine sources: the selected bike's source takes the volume; a selection the list
// does not cover changes nothing.
#include "game/ride/bike/EngineSoundManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/state/RideSettings.h"
#include "tests/support/EngineFixture.h"

namespace game {
namespace {

// Checks which of three audio sources receives the volume for a given selected bike. The manager
// must see its selection when it becomes active, so each case resets the engine, writes
// RideSettings::selectedBikeIndex, fills the source list on an inactive object and activates it
// last. The selection is static, so TearDown restores the defaults before the base fixture cleans
// up.
class EngineSoundManagerTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        RideSettings::ResetToClassDefaults();
        EngineFixture::TearDown();
    }
};

TEST_F(EngineSoundManagerTest, TheSelectedBikesSourceTakesTheVolume) {
    struct Case {
        const char* name;
        int selected;
        // Volumes of the three sources afterwards.
        std::vector<float> volumes;
    };
    const std::vector<Case> cases = {
        {"first bike", 0, {0.4f, 1.0f, 1.0f}},
        {"last bike", 2, {1.0f, 1.0f, 0.4f}},
        {"a bike the list does not cover", 3, {1.0f, 1.0f, 1.0f}},
        {"no selection", -1, {1.0f, 1.0f, 1.0f}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        testsupport::ResetEngineState();
        RideSettings::selectedBikeIndex = tc.selected;
        engine::Object* holder = engine::Object::Create("EngineSounds");
        // Held inactive so that the manager does not start before its list holds all three
        // sources.
        holder->SetActive(false);
        auto* manager = holder->AddComponent<EngineSoundManager>();
        std::vector<engine::AudioSource*> sources;
        for (int i = 0; i < 3; ++i) {
            sources.push_back(holder->AddComponent<engine::AudioSource>());
            manager->engineSound.emplace_back(sources.back());
        }
        holder->SetActive(true);
        ASSERT_EQ(EngineSoundManager::Instance.Get(), manager);
        EXPECT_EQ(manager->bikeIndex, tc.selected);
        manager->SetEngineVolume(0.4f);
        // A volume of 1 marks an untouched source. Indices 3 and -1 lie outside 0 to 2, so there
        // all three stay at 1.
        for (std::size_t i = 0; i < sources.size(); ++i) EXPECT_FLOAT_EQ(sources[i]->volume(), tc.volumes[i]);
    }
}

}  // namespace
}  // namespace game
