// The loading screen: its bar and label over a load, and the fresh launch's one offer at the end
// of the first load.
#include "game/menus/startup/LoadScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/resources/SceneTable.h"
#include "game/resources/StartupTexts.h"
#include "game/state/Utility.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

TEST(LoadSceneTableTest, TheLabelShowsTheLoadedShareRoundedHalvesToEven) {
    struct Row {
        float progress;
        const char* label;
    };
    const Row rows[] = {{0.0f, "0"}, {0.45f, "50"}, {0.9f, "100"}, {1.0f, "100"}, {-0.2f, "0"}};
    for (const Row& row : rows) {
        EXPECT_EQ(LoadScene::PercentText(LoadScene::ShownProgress(row.progress) * 100.0f), row.label) << row.progress;
    }
    EXPECT_EQ(LoadScene::PercentText(12.5f), "12");
    EXPECT_EQ(LoadScene::PercentText(13.5f), "14");
    EXPECT_EQ(LoadScene::PercentText(12.51f), "13");
}

class LoadSceneTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        engine::SceneManager::RegisterScene(kTarget, 20, [this](engine::Scene&) { ++targetLoads; });
    }
    // Loads the target through the loading screen, noting the label of every frame meanwhile.
    std::vector<std::string> LoadTarget() {
        const int before = targetLoads;
        Utility::LoadSceneViaLoadingScreen(kTarget);
        std::vector<std::string> labels;
        for (int i = 0; i < 20 && targetLoads == before; ++i) {
            engine::HeadlessDriver::Step(1.0f / 60.0f);
            if (const auto* screen = engine::Object::FindFirstObjectOfType<LoadScene>()) {
                labels.push_back(screen->progressText->text);
            }
        }
        EXPECT_EQ(targetLoads, before + 1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), kTarget);
        return labels;
    }
    static constexpr const char* kTarget = "Target";
    int targetLoads = 0;
};

TEST_F(LoadSceneTest, TheBarClimbsToFullAsTheLoadReachesNinetyPercent) {
    ASSERT_EQ(engine::SceneManager::asyncLoadFrames, 3);
    // The screen's first frame shows 0, the next the 0.3 of the load; the third shows 0.6 and
    // ends with the load at 0.9, which switches the scene at the end of that frame.
    EXPECT_EQ(LoadTarget(), (std::vector<std::string>{"0", "33"}));
}

TEST_F(LoadSceneTest, TheFreshLaunchFlagIsConsumedByTheFirstLoadAndOnlyThatOne) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0), 1);
    LoadTarget();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0), 0);
    // A later load finds 0 and offers nothing.
    LoadTarget();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StartupTexts::kFreshLaunchKey, 0), 0);
}

}  // namespace
}  // namespace game
