/*
 * Drives the debug console through the engine's log, its own buttons and headless frames, then
 * checks the console's static line and category tables against the objects shown under its
 * content. Most tests build a console, log messages, press a button and read both sides back. The
 * tables, the debug-build switch and the reference to the main console are static, so a test puts
 * them in the state it needs before it builds or logs. Frames are run before checks on work that
 * is finished on a later frame, such as a console's removal or a message from another thread.
 */
#include "game/services/console/DebugPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/ConsoleLayout.h"
#include "game/resources/ConsoleTexts.h"
#include "game/resources/SceneNames.h"
#include "game/scenes/DebugConsoleBuilder.h"
#include "game/scenes/UiParts.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/services/console/ServicesStatus.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace T = ConsoleTexts;

class DebugPanelTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The tests log errors as their input; with the echo on, these would also be printed among
        // the test results.
        engine::Log::echoToStderr = false;
        // The console's own behaviour, whatever the build of the tests.
        engine::Application::isDebugBuild = true;
    }
    // The step is the same for every frame, a thirtieth of a second, so results do not depend on
    // how fast the machine runs.
    static void Frames(int n) { engine::HeadlessDriver::RunFrames(n, 1.0f / 30.0f); }

    // The lines' objects under the content, in their order, and what each shows.
    static std::vector<engine::Object*> LineObjects(const DebugPanel& console) {
        // An object whose destruction has been requested can still be among the children until
        // that is carried out. Such objects are left out, so the list holds just the lines that
        // will remain.
        std::vector<engine::Object*> objects;
        for (engine::Transform* child : console.logContent->children())
            if (!child->gameObject()->isDestroyRequested()) objects.push_back(child->gameObject());
        return objects;
    }
    // What a line shows (its label is the child of the line's object; hidden lines are inactive).
    static std::string TextOf(engine::Object* line) {
        // The search goes from the table to the object: the entry whose label has this line as its
        // parent is the one shown there. It does not look at active flags, so hidden lines are
        // found too. An object without an entry gives a readable text that makes the caller's
        // comparison fail, not a null access.
        for (const auto& [key, l] : DebugPanel::lines()) {
            if (l.label && l.label->transform().parent() == &line->transform()) return l.label->text;
        }
        return "(no label)";
    }
    // The lookup with at() throws for a category that was never made, which fails the test, where
    // operator[] would quietly add an empty entry to the table.
    static engine::Button* CategoryButton(const std::string& name) {
        return DebugPanel::categories().at(name).button.Get();
    }
    // The image on the button's own object tells the category's state: faded while its lines are
    // hidden, in full colour while they are shown.
    static float CategoryAlpha(const std::string& name) {
        return CategoryButton(name)->gameObject()->GetComponent<engine::Image>()->color.a;
    }
};

// A line is identified by where its message was logged, not by its text alone. Thirteen errors are
// logged here from three places: eleven through the lambda, one "tyre burst" and one repeated text
// written out separately. That gives three lines, and the last call must neither add a fourth nor
// move the first one down.
TEST_F(DebugPanelTest, AMessageFromTheSamePlaceKeepsOneLineAtItsFirstPlace) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    // Each call through the lambda reports the source location inside it, however many places call
    // it. Writing the log call out again would make another location and so another line.
    const auto stall = [] { engine::Log::Error("engine stalled"); };  // one place
    for (int i = 0; i < 10; ++i) stall();
    engine::Log::Error("tyre burst");
    engine::Log::Error("engine stalled");  // the same text from another place: a line of its own
    stall();
    const std::vector<engine::Object*> lines = LineObjects(*console);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(DebugPanel::lines().size(), 3u);
    EXPECT_EQ(DebugPanel::categories().size(), 1u);
    EXPECT_NE(TextOf(lines[0]).find("engine stalled"), std::string::npos);
    EXPECT_NE(TextOf(lines[1]).find("tyre burst"), std::string::npos);
    // An error shows its stack trace under it: where it was logged.
    EXPECT_NE(TextOf(lines[0]).find("\nat "), std::string::npos) << TextOf(lines[0]);
    EXPECT_NE(TextOf(lines[0]).find("DebugPanelTest.cpp"), std::string::npos);

    // A line given again by its name shows the latest message, still at its first place.
    DebugPanel::Log("7", T::kWarningCategory, "first");
    DebugPanel::Log("8", T::kWarningCategory, "other");
    DebugPanel::Log("7", T::kWarningCategory, "latest");
    const std::vector<engine::Object*> after = LineObjects(*console);
    // The errors left three lines, and the names "7" and "8" add two, so there are five. The
    // second "7" replaces the text at index 3 and stays before "8".
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(TextOf(after[3]), std::string("7") + T::kLabelSeparator + "latest");
    EXPECT_EQ(TextOf(after[4]), std::string("8") + T::kLabelSeparator + "other");
}

TEST_F(DebugPanelTest, EachCategoryTakesItsColourAndANewOneStartsHiddenUntilItsButtonIsPressed) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    // The category buttons' parent is inactive while the console is locked, so it is unlocked
    // before they are used.
    console->UnlockConsole();
    engine::Log::Error("an error");
    engine::Log::Warning("a warning");
    engine::Log::Info("a message");
    ASSERT_EQ(DebugPanel::categories().size(), 3u);
    struct Case {
        const char* category;
        engine::Color colour;
    };
    for (const Case& c : {Case{T::kErrorCategory, ConsoleLayout::kErrorColour},
                          Case{T::kWarningCategory, ConsoleLayout::kWarningColour},
                          Case{T::kLogCategory, ConsoleLayout::kOtherColour}}) {
        SCOPED_TRACE(c.category);
        // The loop variable below is a reference, so this points at the entry in the table itself
        // and the later checks see each press take effect. Nothing is logged inside the outer
        // loop, so no line is added or removed while the pointer is in use.
        const LogLine* line = nullptr;
        for (const auto& [key, l] : DebugPanel::lines())
            if (l.category == c.category) line = &l;
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->label->color, c.colour);
        // Hidden shows in three places that must agree: the category's flag, the label's activity
        // in the hierarchy and the faded button. One press turns all of it over.
        EXPECT_FALSE(DebugPanel::categories().at(c.category).visible);
        EXPECT_FALSE(line->label->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(CategoryAlpha(c.category), ConsoleLayout::kHiddenCategoryAlpha);
        CategoryButton(c.category)->Press();
        EXPECT_TRUE(line->label->gameObject()->activeInHierarchy());
        EXPECT_EQ(CategoryButton(c.category)->gameObject()->GetComponent<engine::Image>()->color, c.colour);
        // A line made later in a shown category shows at once.
        CategoryButton(c.category)->Press();
        // The second press hides the line again, so each round leaves its category as it found it,
        // and the error category needs another press after the loop.
        EXPECT_FALSE(line->label->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(CategoryAlpha(c.category), ConsoleLayout::kHiddenCategoryAlpha);
    }
    CategoryButton(T::kErrorCategory)->Press();
    // This error comes from a new place and so makes a second line in the category, which was
    // shown before the line existed. Both lines must now be active.
    engine::Log::Error("a later error");
    for (const auto& [key, line] : DebugPanel::lines()) {
        if (line.category == T::kErrorCategory) {
            EXPECT_TRUE(line.label->gameObject()->activeInHierarchy());
        }
    }

    // Without hiding new categories, they start shown.
    TearDown();
    // Tearing down and setting up by hand gives the rest of the test a fresh start, in which the
    // error category is new again. The framework's own teardown at the end then matches this
    // second setup.
    SetUp();
    DebugPanel* shown = DebugConsoleBuilder::Build();
    // Whether a category starts hidden is settled when its first message makes it, so the flag has
    // to change before anything is logged.
    shown->hideNewCategories = false;
    engine::Log::Error("an error");
    EXPECT_TRUE(DebugPanel::categories().at(T::kErrorCategory).visible);
    EXPECT_FLOAT_EQ(CategoryAlpha(T::kErrorCategory), 1.0f);
}

TEST_F(DebugPanelTest, LockedTheConsoleIsDimmedAndTouchesReachTheGameBeneath) {
    // A button of the game under the console's window.
    engine::Canvas* game = UiParts::MakeCanvas("Game", 0);
    engine::RectTransform* under = UiParts::Fill(*game->rectTransform(), "Under");
    UiParts::AddImage(under, engine::Color::Grey())->raycastTarget = true;
    DebugPanel* console = DebugConsoleBuilder::Build();
    Frames(2);
    // The point has to lie over both the console's window and the game's image. Outside the window
    // the raycast would find the image even with the console unlocked, and the test could not tell
    // the two states apart.
    const engine::Vector2 insideWindow{400.0f, 500.0f};

    // Its first look is the locked one.
    EXPECT_EQ(engine::EventSystem::RaycastTop(insideWindow), under->gameObject());
    EXPECT_FALSE(console->controlPanel->activeSelf());
    EXPECT_TRUE(console->unlockPanel->activeSelf());

    console->unlockButton->Press();
    Frames(1);
    EXPECT_FALSE(console->isLocked);
    EXPECT_TRUE(console->controlPanel->activeSelf());
    EXPECT_TRUE(console->categoryContent->gameObject()->activeSelf());
    EXPECT_FALSE(console->unlockPanel->activeSelf());
    EXPECT_FLOAT_EQ(console->group->alpha, 1.0f);
    // Unlocked, the window itself takes the touch, so the game's image is no longer the topmost
    // hit.
    EXPECT_NE(engine::EventSystem::RaycastTop(insideWindow), under->gameObject());

    console->lockButton->Press();
    Frames(1);
    EXPECT_TRUE(console->isLocked);
    EXPECT_FALSE(console->controlPanel->activeSelf());
    EXPECT_FALSE(console->categoryContent->gameObject()->activeSelf());
    EXPECT_TRUE(console->unlockPanel->activeSelf());
    EXPECT_FLOAT_EQ(console->group->alpha, ConsoleLayout::kLockedAlpha);
    // A dimmed console could look right and still swallow touches, so the raycast switch and the
    // actual hit are checked beside the alpha.
    EXPECT_FALSE(console->group->blocksRaycasts);
    EXPECT_EQ(engine::EventSystem::RaycastTop(insideWindow), under->gameObject());
}

TEST_F(DebugPanelTest, OutsideDebugBuildsTheConsoleRemovesItselfAndCapturesNothing) {
    // SetUp turned the debug build on, so it is turned off before the console is built.
    engine::Application::isDebugBuild = false;
    // A Ref is used because the console is destroyed during the next frame: it then reads as
    // false, where a raw pointer would dangle.
    const engine::Ref<DebugPanel> console(DebugConsoleBuilder::Build());
    Frames(1);
    EXPECT_FALSE(console);
    engine::Log::Error("after the console went");
    EXPECT_TRUE(DebugPanel::lines().empty());
    EXPECT_TRUE(DebugPanel::categories().empty());

    // A console told to stay in every build stays.
    DebugPanel* staying = nullptr;
    {
        engine::Object* object = engine::Object::Create("Staying");
        // The component is added while its object is inactive, so that onlyInDebugMode is already
        // false when activation starts the console. On an active object the default could take
        // effect first and remove it.
        object->SetActive(false);
        staying = object->AddComponent<DebugPanel>();
        staying->onlyInDebugMode = false;
        object->SetActive(true);
    }
    Frames(1);
    EXPECT_TRUE(staying->IsAlive());
    EXPECT_EQ(DebugPanel::main.Get(), staying);
}

TEST_F(DebugPanelTest, AMessageLoggedWhileALineIsMadeIsDroppedNotRecursed) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    console->hideNewCategories = false;
    // A line template whose making logs, as engine code making its objects might.
    int built = 0;
    // Registered before the first error, because the line is made from the template at that
    // moment. The error logged inside would ask for a line of its own, whose making would log
    // again, and so on without end, if the console did not drop messages while it makes a line.
    engine::Templates::Register(T::kLineTemplate, [&built](engine::Object& root) {
        ++built;
        engine::Log::Error("said while a line is made");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Text>();
    });
    engine::Log::Error("the first error");
    EXPECT_EQ(built, 1);
    // The inner message is dropped for good, not kept for later: one line exists, and it holds the
    // outer message.
    ASSERT_EQ(DebugPanel::lines().size(), 1u);
    EXPECT_NE(DebugPanel::lines().begin()->second.message.find("the first error"), std::string::npos);
}

TEST_F(DebugPanelTest, ClearingRemovesTheLinesAndKeepsTheCategories) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    console->UnlockConsole();
    for (int i = 0; i < 2; ++i) {
        // Both rounds log from the same place. After the clear, the second error must make a new
        // line and not look for the one that was removed.
        engine::Log::Error("kept in its category");
        if (i == 0) {
            console->clearButton->Press();
            Frames(1);
            EXPECT_TRUE(LineObjects(*console).empty());
            EXPECT_TRUE(DebugPanel::lines().empty());
        }
    }
    EXPECT_EQ(LineObjects(*console).size(), 1u);
    // The category outlives its lines, so the second error finds it again and no second button
    // appears beside the first.
    EXPECT_EQ(DebugPanel::categories().size(), 1u);
    EXPECT_EQ(console->categoryContent->children().size(), 1u);
}

TEST_F(DebugPanelTest, TheEngineLogCanBeIgnoredAndTheButtonSaysSo) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    console->UnlockConsole();
    // Reads the colour anew at each call, so it can be compared before and after every press.
    const auto buttonColour = [console] { return console->deflogButton->gameObject()->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(buttonColour(), ConsoleLayout::kLogCaptured);
    console->deflogButton->Press();
    EXPECT_TRUE(console->isEngineLogIgnored);
    EXPECT_EQ(buttonColour(), ConsoleLayout::kLogIgnored);
    // A message that arrives while the engine log is ignored is lost, not held back: after
    // capturing resumes, the count of one stands for "captured" alone.
    engine::Log::Error("ignored");
    EXPECT_TRUE(DebugPanel::lines().empty());
    console->deflogButton->Press();
    engine::Log::Error("captured");
    EXPECT_EQ(DebugPanel::lines().size(), 1u);
    EXPECT_EQ(buttonColour(), ConsoleLayout::kLogCaptured);
}

TEST_F(DebugPanelTest, AClosedConsoleKeepsMakingLinesAndOtherThreadsLinesComeOnItsFrame) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    console->UnlockConsole();
    console->closeButton->Press();
    EXPECT_FALSE(console->gameObject()->activeSelf());
    // Closing only deactivates the console's object. A message from the main thread still gets its
    // line and label at once, without a frame being run.
    engine::Log::Error("while closed");
    ASSERT_EQ(DebugPanel::lines().size(), 1u);
    ASSERT_NE(DebugPanel::lines().begin()->second.label, nullptr);
    EXPECT_NE(DebugPanel::lines().begin()->second.label->text.find("while closed"), std::string::npos);

    console->gameObject()->SetActive(true);
    std::thread worker([] { engine::Log::Error("from a worker"); });
    // Joining makes sure the worker's message has been logged before the count is read. The count
    // is still one, because a message from another thread waits until the console's next frame,
    // where it becomes the second line.
    worker.join();
    EXPECT_EQ(DebugPanel::lines().size(), 1u);
    Frames(1);
    EXPECT_EQ(DebugPanel::lines().size(), 2u);
}

TEST_F(DebugPanelTest, TheFirstSceneBringsTheConsoleAndItOutlivesSceneChanges) {
    Launch();
    DebugPanel* console = DebugPanel::main.Get();
    ASSERT_NE(console, nullptr);
    engine::Log::Error("logged in the first scene");
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::kMenuScene));
    Frames(3);
    // The same pointer proves two things: the console survived the scene change, and no other
    // console took its place.
    EXPECT_EQ(DebugPanel::main.Get(), console);
    engine::Log::Error("logged in the menu");
    // Both errors, each on a line of its own (the scenes may log ordinary lines beside them).
    int errors = 0;
    // The comparison adds 1 for an error and 0 for anything else.
    for (const auto& [key, line] : DebugPanel::lines()) errors += line.category == T::kErrorCategory;
    EXPECT_EQ(errors, 2);
}

TEST_F(DebugPanelTest, TheServicesPanelIsShownAndHiddenByItsHandlerAndTellsThePromotionsState) {
    DebugPanel* console = DebugConsoleBuilder::Build();
    EXPECT_FALSE(console->servicesPanel->activeSelf());
    // The link must be longer than kLongestValue, or it would be shown whole and the check of the
    // cut text would fail.
    AdAndAnalyticsManager::crossPromoFileLink = "http://127.0.0.1:8080/a/feed/link/longer/than/the/panel.json";
    AdAndAnalyticsManager::state_CrossPromoShow = true;
    console->ToggleServicesPanel();
    EXPECT_TRUE(console->servicesPanelShown);
    EXPECT_TRUE(console->servicesPanel->activeSelf());
    // Read straight after the toggle with no frame between, so the status text has to be filled in
    // as the panel is shown.
    const std::string status = console->servicesPanel->GetComponent<ServicesStatus>()->status->text;
    const std::string& link = AdAndAnalyticsManager::crossPromoFileLink;
    // A value that is too long keeps its first kLongestValue - 3 characters, followed by the cut
    // mark. The newline in the searched text makes sure that nothing of the link follows the mark.
    EXPECT_NE(status.find(T::kFeedLink + link.substr(0, T::kLongestValue - 3) + T::kCut + "\n"), std::string::npos)
        << status;
    EXPECT_NE(status.find(std::string(T::kPromotionSwitch) + T::kYes), std::string::npos) << status;
    EXPECT_NE(status.find(std::string(T::kPromotedGame) + T::kNone), std::string::npos) << status;
    console->ToggleServicesPanel();
    EXPECT_FALSE(console->servicesPanel->activeSelf());
}

}  // namespace
}  // namespace game
