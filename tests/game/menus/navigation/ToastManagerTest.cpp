// The toast: shown a moment after it is asked for, with the text asked for, for one second of
// real time, paused or not; the first manager keeps the toasts.
#include "game/menus/navigation/ToastManager.h"

#include <gtest/gtest.h>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using game::ToastManager;

class ToastManagerTest : public testsupport::GameFixture {
protected:
    // The canvas is added before the manager. The message object exists as soon as this returns,
    // with no frame run, which the first test relies on.
    static ToastManager* MakeToasts(const char* name = "Overlay") {
        engine::RectTransform* rt = engine::RectTransform::Create(name);
        rt->gameObject()->AddComponent<engine::Canvas>();
        return rt->gameObject()->AddComponent<ToastManager>();
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product just under an
    // integer does not lose one: 0.15 s gives 9 frames and 0.25 s gives 15.
    static void Seconds(float s) { engine::HeadlessDriver::RunFrames(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }
    static bool Up(const ToastManager& toasts) { return toasts.AdrewardMessage->activeSelf(); }
    // Reads the message's first child, so the text must stay the first child of the message
    // object.
    static std::string Label(const ToastManager& toasts) {
        return toasts.AdrewardMessage->transform().children().front()->gameObject()->GetComponent<engine::Text>()->text;
    }
};

// The checks fall at 0.15, 0.25, 1.15 and 1.3 s. They bracket an appearance at about 0.2 s and a
// hiding one second later, with room for a frame or two either way.
TEST_F(ToastManagerTest, AToastShowsItsTextForOneSecond) {
    ToastManager* toasts = MakeToasts();
    ASSERT_NE(toasts->AdrewardMessage.Get(), nullptr);
    EXPECT_FALSE(Up(*toasts));
    ToastManager::ShowToast("No video");
    EXPECT_EQ(ToastManager::lastToast(), "No video");
    Seconds(0.15f);
    EXPECT_FALSE(Up(*toasts));
    Seconds(0.1f);
    ASSERT_TRUE(Up(*toasts));
    EXPECT_EQ(Label(*toasts), "No video");
    Seconds(0.9f);
    EXPECT_TRUE(Up(*toasts));
    Seconds(0.15f);
    EXPECT_FALSE(Up(*toasts));
}

TEST_F(ToastManagerTest, AToastHidesOnTimeWhileTheGameIsPaused) {
    ToastManager* toasts = MakeToasts();
    ToastManager::ShowToast("Later");
    Seconds(0.25f);
    ASSERT_TRUE(Up(*toasts));
    // Game time all but stops: 1.05 s of real time adds about a ten-millionth of a second to it.
    // The toast can only hide here if its second is counted in unscaled time.
    engine::Time::timeScale = 1e-7f;
    Seconds(1.05f);
    EXPECT_FALSE(Up(*toasts));
}

// One second counted from the second toast's own appearance, near 0.45 s, would end near 1.45 s;
// the last check at 1.25 s rules that out.
TEST_F(ToastManagerTest, ASecondToastTakesOverTheTextButNotTheTime) {
    ToastManager* toasts = MakeToasts();
    ToastManager::ShowToast("First");
    Seconds(0.25f);
    ToastManager::ShowToast("Second");
    Seconds(0.25f);
    EXPECT_EQ(Label(*toasts), "Second");
    // Hidden one second after the first made it appear (at 0.2 s).
    Seconds(0.6f);
    EXPECT_TRUE(Up(*toasts));
    Seconds(0.15f);
    EXPECT_FALSE(Up(*toasts));
}

// Both managers live at the same time, and ShowToast is static, so the instance alone decides
// which of them shows the message.
TEST_F(ToastManagerTest, TheFirstManagerKeepsTheToasts) {
    ToastManager* first = MakeToasts("First");
    ToastManager* second = MakeToasts("Second");
    EXPECT_EQ(ToastManager::instance.Get(), first);
    ToastManager::ShowToast("Hello");
    Seconds(0.25f);
    EXPECT_TRUE(Up(*first));
    EXPECT_FALSE(Up(*second));
}

TEST_F(ToastManagerTest, TheNextScenesManagerTakesThePlaceOfTheOneThatWentWithItsScene) {
    ToastManager* shown = nullptr;
    for (const char* name : {"Ride", "Menu"}) {
        // The name is captured by value because the loop variable is gone when the scene is built,
        // while shown is captured by reference so that it ends up pointing at the manager of the
        // last scene loaded.
        engine::SceneManager::RegisterScene(name, name[0] == 'R' ? 1 : 3, [&shown, name](engine::Scene&) { shown = MakeToasts(name); });
    }
    ASSERT_TRUE(engine::SceneManager::LoadScene("Ride"));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
    // The first manager keeps its place only while it exists; once its scene is unloaded, the next
    // one can take over.
    EXPECT_EQ(ToastManager::instance.Get(), shown);
    ToastManager::ShowToast("In the menu");
    Seconds(0.25f);
    ASSERT_TRUE(Up(*shown));
    EXPECT_EQ(Label(*shown), "In the menu");
}

TEST_F(ToastManagerTest, WithoutAManagerTheMessageIsStillKept) {
    ToastManager::ShowToast("Nobody shows this");
    // Runs past the 0.2 s delay, so whatever was due to happen then has had its turn without a
    // manager.
    Seconds(0.3f);
    EXPECT_EQ(ToastManager::lastToast(), "Nobody shows this");
}

}  // namespace
