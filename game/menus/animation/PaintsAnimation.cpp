/*
 * Shows a garage sub-panel through the shared GaragePanelEntrance routine, adding the buy or
 * select buttons to what is displaced and brought in.
 */
#include "game/menus/animation/PaintsAnimation.h"

namespace game {

namespace {
constexpr engine::Vector2 kSlotsFromBelow{0.0f, -300.0f};
constexpr engine::Vector2 kButtonsFromRight{300.0f, 0.0f};
}  // namespace

void PaintsAnimation::ShowGarageSubPanel() {
    gameObject()->SetActive(true);
    using E = EntranceSteps;
    const E::Element slots{slotHolderCG, slotHolderRect};
    const E::Elements buttons = E::Zip(buySelectButtonsCG, buySelectButtonsRect);
    // This list sets the order of arrival: top bar, slot holder, then each button. Two buttons
    // make four elements, 0.05 s apart, and the final true adds one more gap before the tabs.
    E::Elements first = {{topbarCG, topbarRect}, slots};
    first.insert(first.end(), buttons.begin(), buttons.end());
    RunEntrance(GaragePanelEntrance({backButtonCG, backButtonRect}, {topbarCG, topbarRect},
                                    E::Zip(tabButtonsCG, tabButtonsRect),
                                    {{{slots}, kSlotsFromBelow}, {buttons, kButtonsFromRight}}, first, true));
}

void PaintsAnimation::HideGarageSubPanel() { gameObject()->SetActive(false); }

}  // namespace game
