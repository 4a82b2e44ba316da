/*
 * Brings in the level list by animating just the cards near the furthest unlocked level.
 * ShowLevelList activates the object and starts the Entrance routine, which holds the blocker,
 * puts the elements into their start state, waits a moment and then moves them in. Window picks
 * the card range once, and the same range serves both the shrinking and the growing loop, so each
 * shrunk card is brought back.
 */
#include "game/menus/animation/LevelSelectionAnimation.h"

#include <algorithm>

#include "game/state/Levels.h"

namespace game {

namespace {
constexpr engine::Vector3 kCardStartScale{0.35f, 0.35f, 1.0f};
constexpr engine::Vector3 kCardScale{0.7f, 0.7f, 1.0f};
constexpr float kBackFromLeft = -300.0f;
constexpr float kHeaderFromAbove = 300.0f;
constexpr float kRatingFromRight = 300.0f;
constexpr float kFirstWait = 0.001f;
}  // namespace

// The range is half-open and clamped to the list. With 30 cards, index 10 gives [4, 16), index 2
// gives [0, 8) and index 28 gives [22, 30). An empty list gives last = 0, so the loops do not run.
void LevelSelectionAnimation::Window(int unlockedIndex, int cards, int& first, int& last) {
    first = std::max(unlockedIndex - kWindowHalf, 0);
    last = std::min(unlockedIndex + kWindowHalf, cards);
}

void LevelSelectionAnimation::ShowLevelList() {
    gameObject()->SetActive(true);
    RunEntrance(Entrance());
}

void LevelSelectionAnimation::HideLevelList() { gameObject()->SetActive(false); }

engine::Routine LevelSelectionAnimation::Entrance() {
    HoldBlocker(emptyPanel.Get());
    // The shorter list sets the count, so an index below it is valid in both.
    const int cards = static_cast<int>(std::min(levelButtonCGList.size(), levelButtonRectList.size()));
    int first = 0, last = 0;
    Window(Levels::GetInstance()->unlockedMissionIndex, cards, first, last);
    for (int i = first; i < last; ++i) steps_.Shrink(levelButtonCGList[i].Get(), levelButtonRectList[i].Get(), kCardStartScale);
    steps_.Displace(backButtonCG.Get(), backButtonRect.Get(), {kBackFromLeft, 0});
    steps_.Displace(headerCG.Get(), headerRect.Get(), {0, kHeaderFromAbove});
    steps_.Displace(prCG.Get(), prRect.Get(), {kRatingFromRight, 0});
    co_await engine::WaitForSeconds{kFirstWait};

    steps_.MoveIn(backButtonCG.Get(), backButtonRect.Get());
    steps_.MoveIn(headerCG.Get(), headerRect.Get());
    steps_.MoveIn(prCG.Get(), prRect.Get());
    for (int i = first; i < last; ++i) {
        steps_.GrowIn(levelButtonCGList[i].Get(), levelButtonRectList[i].Get(), kCardScale);
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    // A full window of twelve cards starts its last one 0.55 s after the first. The blocker goes
    // at 12 * 0.05 + 0.4 = 1.0 s, just after that card's 0.4 s tween ends at 0.95 s.
    co_await engine::WaitForSeconds{EntranceSteps::kBlockerHold};
    ReleaseBlocker();
    EntranceDone();
}

}  // namespace game
