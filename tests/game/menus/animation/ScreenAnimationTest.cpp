// The menu screens' entrances: every element ends where it rests, opaque, also when the screen is
// shown again (or hidden and shown) while its entrance runs; a screen hidden mid-entrance lets go
// of the touch blocker.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/DailyRewardsAnimation.h"
#include "game/menus/animation/GarageAnimation.h"
#include "game/menus/animation/LevelSelectionAnimation.h"
#include "game/menus/animation/MenuAnimation.h"
#include "game/menus/animation/ModeSelectionAnimation.h"
#include "game/menus/animation/PaintsAnimation.h"
#include "game/menus/animation/SettingsSlotAnimation.h"
#include "game/menus/animation/UpgradeAnimation.h"
#include "game/services/AdAndAnalyticsManager.h"
#include "game/state/Levels.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

using engine::CanvasGroup;
using engine::Object;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

// Builds eight menu screens out of bare elements, runs their entrances on stepped time and
// compares where the elements end with where they were put. Add places an element and keeps its
// expected position and scale in an Element. Pair and List hand the same element to the animation
// component and to the Screen, so component and check look at the same objects. Screens assembles
// the set, and the tests drive it through each Screen's show and hide, with Play moving time on in
// between. The expected values are written down before the component runs, so a drifting entrance
// can't move its own target.
struct Element {
    Ref<CanvasGroup> group;
    Ref<RectTransform> rect;
    Vector2 rest;
    engine::Vector3 scale;
};

// One screen under test: its object, its elements and its show and hide.
struct Screen {
    explicit Screen(const char* n) : name(n) {}
    const char* name;
    Object* object = nullptr;
    std::vector<Element> elements;
    // Set by Screens once the component exists. They hold raw pointers to the component or object,
    // so they may be called only until that object is destroyed.
    std::function<void()> show, hide;
    // Created inactive by Make for each screen, but only Home, Modes and Levels hand it to their
    // component as emptyPanel. On the other screens nothing here connects it to the animation.
    Object* blocker = nullptr;
};

class ScreenAnimationTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The promotion button takes part in the home entrance.
        AdAndAnalyticsManager::state_CrossPromoShow = true;
        Levels::GetInstance()->unlockedMissionIndex = 2;
    }
    // An element under the screen, resting at a place of its own.
    Element Add(Object* screen, float scale = 1.0f) {
        RectTransform* rect = RectTransform::Create("Element" + std::to_string(counter_), &screen->transform());
        // The place depends on the running number: element 0 rests at (-100, 0), element 8 at
        // (-60, 75). As 7 and 5 share no factor, a place comes back only after 35 elements, so
        // neighbours differ and a mix-up between two of them shows as a wrong position.
        const Vector2 rest{40.0f * static_cast<float>(counter_ % 7) - 100.0f, 25.0f * static_cast<float>(counter_ % 5)};
        ++counter_;
        rect->SetAnchoredPosition(rest);
        rect->SetLocalScale({scale, scale, 1.0f});
        auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
        // The resting place is the value computed above, not one read back from the rect later,
        // when an entrance may already have moved it.
        return {group, rect, rest, {scale, scale, 1.0f}};
    }
    // Adds the component while its element fields are still empty; the caller fills them
    // afterwards with Pair and List, and has to do so before the first show or hide.
    template <class T>
    T* Make(Screen& screen) {
        screen.object = Object::Create(screen.name);
        screen.blocker = Object::Create("Blocker");
        screen.blocker->SetActive(false);
        return screen.object->AddComponent<T>();
    }
    // Fills a component's element fields (group and rect pairs) and lists.
    template <class T>
    void Pair(Screen& screen, Ref<CanvasGroup> T::*group, Ref<RectTransform> T::*rect, T* c, float scale = 1.0f) {
        Element e = Add(screen.object, scale);
        c->*group = e.group;
        c->*rect = e.rect;
        screen.elements.push_back(e);
    }
    // The two lists grow in step, so index i in the groups and index i in the rects belong to the
    // same element.
    template <class T>
    void List(Screen& screen, std::vector<Ref<CanvasGroup>> T::*groups, std::vector<Ref<RectTransform>> T::*rects,
              T* c, int count, float scale = 1.0f) {
        for (int i = 0; i < count; ++i) {
            Element e = Add(screen.object, scale);
            (c->*groups).push_back(e.group);
            (c->*rects).push_back(e.rect);
            screen.elements.push_back(e);
        }
    }

    std::vector<Screen> Screens();
    // Steps of 0.02 s are not cut to fit, so the time played is rounded up: Play(0.15f) takes 8
    // steps, 0.16 s.
    static void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.02f) engine::HeadlessDriver::Step(0.02f);
    }
    static void ExpectAtRest(const Screen& screen) {
        for (const Element& e : screen.elements) {
            // A failed ASSERT leaves this helper, not the calling test: the remaining elements go
            // unchecked, but the test goes on with its next line.
            ASSERT_TRUE(e.rect && e.group);
            EXPECT_NEAR(e.rect->anchoredPosition().x, e.rest.x, 0.01f) << e.rect->gameObject()->name();
            EXPECT_NEAR(e.rect->anchoredPosition().y, e.rest.y, 0.01f) << e.rect->gameObject()->name();
            // The x scale stands for the whole, since Add gives x and y the same factor.
            EXPECT_NEAR(e.rect->localScale().x, e.scale.x, 0.001f) << e.rect->gameObject()->name();
            EXPECT_NEAR(e.group->alpha, 1.0f, 0.001f) << e.rect->gameObject()->name();
        }
    }
    // Not reset between screens, so element names stay unique within a test and a failure message
    // points to one element.
    int counter_ = 0;
};

std::vector<Screen> ScreenAnimationTest::Screens() {
    std::vector<Screen> screens;
    {
        Screen s{"Home"};
        auto* c = Make<MenuAnimation>(s);
        c->emptyPanel = s.blocker;
        using M = MenuAnimation;
        Pair(s, &M::startButtonCG, &M::startButtonRect, c);
        Pair(s, &M::crossPromoButtonCG, &M::crossPromoButtonRect, c);
        Pair(s, &M::rateUsButtonCG, &M::rateUsButtonRect, c);
        Pair(s, &M::settingButtonCG, &M::settingButtonRect, c);
        Pair(s, &M::dailyRewardsButtonCG, &M::dailyRewardsButtonRect, c);
        Pair(s, &M::garageButtonCG, &M::garageButtonRect, c);
        Pair(s, &M::rewardedAdButtonCG, &M::rewardedAdButtonRect, c);
        Pair(s, &M::topbarCG, &M::topbarRect, c);
        // Captures the component pointer by value. The local Screen is copied into the vector, so
        // a reference to it would dangle once the block ends.
        s.show = [c] { c->ShowHomeMenu(); };
        s.hide = [c] { c->HideHomeMenu(); };
        screens.push_back(s);
    }
    {
        Screen s{"Modes"};
        auto* c = Make<ModeSelectionAnimation>(s);
        c->emptyPanel = s.blocker;
        using M = ModeSelectionAnimation;
        List(s, &M::modeButtonCGList, &M::modeButtonRectList, c, 4);
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::headerCG, &M::headerRect, c);
        s.show = [c] { c->ShowSelectionPanel(); };
        s.hide = [c] { c->HideSelectionPanel(); };
        screens.push_back(s);
    }
    {
        Screen s{"Levels"};
        auto* c = Make<LevelSelectionAnimation>(s);
        c->emptyPanel = s.blocker;
        using M = LevelSelectionAnimation;
        // The level buttons rest at scale 0.7, so an entrance that ends at a fixed scale of 1
        // fails here, though it would pass on the other screens.
        List(s, &M::levelButtonCGList, &M::levelButtonRectList, c, 12, 0.7f);
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::headerCG, &M::headerRect, c);
        Pair(s, &M::prCG, &M::prRect, c);
        s.show = [c] { c->ShowLevelList(); };
        s.hide = [c] { c->HideLevelList(); };
        screens.push_back(s);
    }
    {
        Screen s{"Garage"};
        auto* c = Make<GarageAnimation>(s);
        using M = GarageAnimation;
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::topbarCG, &M::topbarRect, c);
        Pair(s, &M::infoImageCG, &M::infoImageRect, c);
        Pair(s, &M::slotHolderCG, &M::slotHolderRect, c);
        List(s, &M::tabButtonsCG, &M::tabButtonsRect, c, 4);
        s.show = [c] { c->ShowGarageScreen(); };
        s.hide = [c] { c->HideGarageScreen(); };
        screens.push_back(s);
    }
    {
        Screen s{"Upgrade"};
        auto* c = Make<UpgradeAnimation>(s);
        using M = UpgradeAnimation;
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::topbarCG, &M::topbarRect, c);
        Pair(s, &M::infoImageCG, &M::infoImageRect, c);
        List(s, &M::tabButtonsCG, &M::tabButtonsRect, c, 4);
        List(s, &M::upgradeButtonsCG, &M::upgradeButtonsRect, c, 3);
        s.show = [c] { c->ShowUpgradePanel(); };
        s.hide = [c] { c->HideUpgradePanel(); };
        screens.push_back(s);
    }
    {
        Screen s{"Paint"};
        auto* c = Make<PaintsAnimation>(s);
        using M = PaintsAnimation;
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::topbarCG, &M::topbarRect, c);
        Pair(s, &M::slotHolderCG, &M::slotHolderRect, c);
        List(s, &M::tabButtonsCG, &M::tabButtonsRect, c, 4);
        List(s, &M::buySelectButtonsCG, &M::buySelectButtonsRect, c, 2);
        s.show = [c] { c->ShowGarageSubPanel(); };
        s.hide = [c] { c->HideGarageSubPanel(); };
        screens.push_back(s);
    }
    {
        Screen s{"DailyRewards"};
        auto* c = Make<DailyRewardsAnimation>(s);
        using M = DailyRewardsAnimation;
        Pair(s, &M::backButtonCG, &M::backButtonRect, c);
        Pair(s, &M::headerCG, &M::headerRect, c);
        Pair(s, &M::topbarCG, &M::topbarRect, c);
        for (int i = 0; i < 7; ++i) {
            Element e = Add(s.object);
            // The component gets just the group of a slot. The rect still goes into the elements
            // below, so the slot's position and scale are checked as well.
            c->slotList.push_back(e.group);
            s.elements.push_back(e);
        }
        // This component has no show method called here: switching its object on is what starts
        // the entrance. The object is copied out of s in the capture, because s is gone when the
        // lambda runs.
        s.show = [o = s.object] { o->SetActive(true); };
        s.hide = [o = s.object] { o->SetActive(false); };
        screens.push_back(s);
    }
    {
        Screen s{"SettingsRows"};
        auto* c = Make<SettingsSlotAnimation>(s);
        for (int i = 0; i < 5; ++i) {
            Element e = Add(s.object);
            c->slotList.push_back(e.group);
            s.elements.push_back(e);
        }
        s.show = [o = s.object] { o->SetActive(true); };
        s.hide = [o = s.object] { o->SetActive(false); };
        screens.push_back(s);
    }
    return screens;
}

TEST_F(ScreenAnimationTest, EveryEntranceEndsAtTheRestingPlacesAlsoWhenTheScreenComesAgainMidWay) {
    struct Way {
        const char* name;
        // What happens 0.15 s into the first entrance.
        bool hideFirst;
    };
    for (const Way way : {Way{"shown again", false}, Way{"hidden and shown again", true}}) {
        // A fresh set is built for each way, so nothing left by the first way reaches the second.
        // The range-for keeps the returned vector alive for the whole loop.
        for (Screen& screen : Screens()) {
            SCOPED_TRACE(std::string(screen.name) + ", " + way.name);
            // Hiding comes before the first show, so the entrance starts from a hidden screen and
            // must also undo what the hide did to the elements.
            screen.hide();
            Play(0.1f);
            screen.show();
            Play(3.0f);
            ExpectAtRest(screen);

            screen.show();
            // Stops with the entrance under way. An entrance that took the current place of an
            // element as its resting place would pass the first check and miss here, because the
            // next show finds the elements between start and end.
            Play(0.15f);
            // No step lies between this hide and the next show, so the show meets a hide that has
            // had no time to play.
            if (way.hideFirst) screen.hide();
            screen.show();
            Play(3.0f);
            ExpectAtRest(screen);
            if (screen.blocker != nullptr) {
                EXPECT_FALSE(screen.blocker->activeSelf());
            }
            // The callbacks of this screen are dead from here on. The single step after it gives
            // the engine a frame with the objects destroyed before the next screen takes its turn.
            Object::Destroy(screen.object);
            if (screen.blocker != nullptr) Object::Destroy(screen.blocker);
            Play(0.02f);
        }
    }
}

TEST_F(ScreenAnimationTest, AScreenHiddenMidEntranceLetsGoOfItsBlocker) {
    for (Screen& screen : Screens()) {
        // The name is a char pointer, so one side is made a std::string to compare the text and
        // not the addresses.
        if (screen.blocker == nullptr || screen.name == std::string("Garage")) continue;
        auto* holder = screen.object->GetComponent<ScreenAnimation>();
        // The pointer serves as a filter: screens without a ScreenAnimation are passed over.
        if (holder == nullptr) continue;
        SCOPED_TRACE(screen.name);
        screen.show();
        Play(0.1f);
        // These three were given the blocker as emptyPanel, so it must be up 0.1 s into the
        // entrance. Without this check the one after the hide could pass on a blocker that had not
        // been raised at all.
        if (screen.name == std::string("Home") || screen.name == std::string("Modes") ||
            screen.name == std::string("Levels")) {
            EXPECT_TRUE(screen.blocker->activeSelf());
        }
        screen.hide();
        // Checked with no step in between: the blocker has to be released by the hide call itself,
        // not by an animation that ends later.
        EXPECT_FALSE(screen.blocker->activeSelf());
    }
}

}  // namespace
}  // namespace game
