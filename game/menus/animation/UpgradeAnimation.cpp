/*
 * Gathers the panel's groups and rects into one entrance description and hands it to the shared
 * runner.
 */
#include "game/menus/animation/UpgradeAnimation.h"

namespace game {

namespace {
constexpr engine::Vector2 kInfoFromRight{500.0f, 0.0f};
constexpr engine::Vector2 kUpgradesFromBelow{0.0f, -300.0f};
}  // namespace

void UpgradeAnimation::ShowUpgradePanel() {
    gameObject()->SetActive(true);
    using E = EntranceSteps;
    const E::Element info{infoImageCG, infoImageRect};
    const E::Elements upgrades = E::Zip(upgradeButtonsCG, upgradeButtonsRect);
    // The bar, the info panel and the upgrade buttons form the first group; the back and tab
    // buttons are passed separately and are not in it.
    E::Elements first = {{topbarCG, topbarRect}, info};
    first.insert(first.end(), upgrades.begin(), upgrades.end());
    RunEntrance(GaragePanelEntrance({backButtonCG, backButtonRect}, {topbarCG, topbarRect},
                                    E::Zip(tabButtonsCG, tabButtonsRect),
                                    {{{info}, kInfoFromRight}, {upgrades, kUpgradesFromBelow}}, first, true));
}

void UpgradeAnimation::HideUpgradePanel() { gameObject()->SetActive(false); }

}  // namespace game
