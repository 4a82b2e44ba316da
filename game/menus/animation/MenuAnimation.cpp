/*
 * Runs the home menu's entrance as one routine: hold the blocker, displace the buttons and the top
 * bar, then move them in one by one with a gap between them. The displacing is done before the
 * first wait, so no element shows at its resting place before its turn. An element added here
 * needs both a Displace and a MoveIn, as one without the second stays transparent.
 */
#include "game/menus/animation/MenuAnimation.h"

#include "game/services/AdAndAnalyticsManager.h"

namespace game {

namespace {
constexpr float kFromRight = 700.0f;
constexpr float kFromRightShort = 500.0f;
constexpr float kFromLeft = -500.0f;
}  // namespace

void MenuAnimation::ShowHomeMenu() {
    // Switching an active screen off first runs OnDisable, which forgets a running entrance and
    // releases its blocker, so the new entrance starts from a clean state.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    RunEntrance(Entrance());
}

void MenuAnimation::HideHomeMenu() { gameObject()->SetActive(false); }

engine::Routine MenuAnimation::Entrance() {
    HoldBlocker(emptyPanel.Get());
    // Read once, because the routine waits between displacing and moving in. If the flag were read
    // again and had changed, the button could stay transparent or slide in without having been
    // displaced.
    const bool promo = AdAndAnalyticsManager::state_CrossPromoShow;
    steps_.Displace(startButtonCG.Get(), startButtonRect.Get(), {kFromRight, 0});
    if (promo) steps_.Displace(crossPromoButtonCG.Get(), crossPromoButtonRect.Get(), {kFromRight, 0});
    steps_.Displace(rateUsButtonCG.Get(), rateUsButtonRect.Get(), {kFromRightShort, 0});
    steps_.Displace(settingButtonCG.Get(), settingButtonRect.Get(), {kFromLeft, 0});
    steps_.Displace(dailyRewardsButtonCG.Get(), dailyRewardsButtonRect.Get(), {kFromLeft, 0});
    steps_.Displace(garageButtonCG.Get(), garageButtonRect.Get(), {kFromLeft, 0});
    steps_.Displace(rewardedAdButtonCG.Get(), rewardedAdButtonRect.Get(), {kFromLeft, 0});
    steps_.Displace(topbarCG.Get(), topbarRect.Get(), {kFromRightShort, 0});

    const auto in = [this](engine::CanvasGroup* group, engine::RectTransform* rect) { steps_.MoveIn(group, rect); };
    in(startButtonCG.Get(), startButtonRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    if (promo) {
        in(crossPromoButtonCG.Get(), crossPromoButtonRect.Get());
        co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    }
    in(rateUsButtonCG.Get(), rateUsButtonRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    in(topbarCG.Get(), topbarRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    in(settingButtonCG.Get(), settingButtonRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    in(dailyRewardsButtonCG.Get(), dailyRewardsButtonRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    in(garageButtonCG.Get(), garageButtonRect.Get());
    co_await engine::WaitForSeconds{EntranceSteps::kEntryGap};
    in(rewardedAdButtonCG.Get(), rewardedAdButtonRect.Get());
    // The last button has no gap of its own; the hold covers its 0.4 s tween. With the promotion
    // it starts after seven gaps, at 0.35 s, and the blocker goes at 0.75 s; without it, at 0.30 s
    // and 0.70 s.
    co_await engine::WaitForSeconds{EntranceSteps::kBlockerHold};
    ReleaseBlocker();
    EntranceDone();
}

}  // namespace game
