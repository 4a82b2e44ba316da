/*
 * Raises a list of mode cards from below, together with a back button and a header, while the
 * blocker is held. Showing the panel activates the object and then starts the routine, which
 * displaces the elements and begins moving them in without a wait in between.
 */
#include "game/menus/animation/ModeSelectionAnimation.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kCardsFromBelow = -800.0f;
constexpr float kBackFromLeft = -300.0f;
constexpr float kHeaderFromAbove = 300.0f;
}  // namespace

void ModeSelectionAnimation::ShowSelectionPanel() {
    gameObject()->SetActive(true);
    RunEntrance(Entrance());
}

void ModeSelectionAnimation::HideSelectionPanel() { gameObject()->SetActive(false); }

engine::Routine ModeSelectionAnimation::Entrance() {
    HoldBlocker(emptyPanel.Get());
    // Cards without a partner in the other list are left out of both loops.
    const std::size_t cards = std::min(modeButtonCGList.size(), modeButtonRectList.size());
    for (std::size_t i = 0; i < cards; ++i) {
        steps_.Displace(modeButtonCGList[i].Get(), modeButtonRectList[i].Get(), {0, kCardsFromBelow});
    }
    steps_.Displace(backButtonCG.Get(), backButtonRect.Get(), {kBackFromLeft, 0});
    steps_.Displace(headerCG.Get(), headerRect.Get(), {0, kHeaderFromAbove});

    steps_.MoveIn(backButtonCG.Get(), backButtonRect.Get());
    steps_.MoveIn(headerCG.Get(), headerRect.Get());
    for (std::size_t i = 0; i < cards; ++i) {
        steps_.MoveIn(modeButtonCGList[i].Get(), modeButtonRectList[i].Get());
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    // Three cards start at 0, 0.05 and 0.10 s, and the blocker goes at 0.55 s. With no cards it
    // goes after 0.4 s.
    co_await engine::WaitForSeconds{EntranceSteps::kBlockerHold};
    ReleaseBlocker();
    EntranceDone();
}

}  // namespace game
