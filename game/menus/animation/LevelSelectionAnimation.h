#pragma once
// The career level list's entrance: the back button, the header and the power rating come in
// with the first card of the window around the furthest unlocked level (six cards before it,
// five after it); the window's cards grow in one after another, behind the touch blocker. Cards
// outside the window are left as they are.
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/animation/ScreenAnimation.h"

namespace game {

class LevelSelectionAnimation : public ScreenAnimation {
public:
    // Cards animated before and from the furthest unlocked level.
    static constexpr int kWindowHalf = 6;

    engine::Ref<engine::Object> emptyPanel;
    std::vector<engine::Ref<engine::CanvasGroup>> levelButtonCGList;
    std::vector<engine::Ref<engine::RectTransform>> levelButtonRectList;
    engine::Ref<engine::CanvasGroup> backButtonCG, headerCG, prCG;
    engine::Ref<engine::RectTransform> backButtonRect, headerRect, prRect;

    void ShowLevelList();
    void HideLevelList();

    // The cards the entrance animates: [first, last) around this unlocked index.
    static void Window(int unlockedIndex, int cards, int& first, int& last);

private:
    engine::Routine Entrance();
};

}  // namespace game
