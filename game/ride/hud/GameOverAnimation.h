#pragma once
// Slides the results panel's rows in one after another, then the retry or next button, then
// the home button.
// Works in: Awake (positions stored), OnEnable (positions restored, slide-in started).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/ride/common/RideEngineTypes.h"

namespace game {

class GameOverAnimation : public engine::Component {
public:
    // --- the panel's elements ---
    std::vector<engine::Ref<engine::RectTransform>> slidesRects;
    engine::Ref<engine::RectTransform> homeButtonRect;
    engine::Ref<engine::RectTransform> retryButtonRect;
    // Optional; shares the retry button's place.
    engine::Ref<engine::RectTransform> nextButtonRect;
    // One per row, in the order of slidesRects.
    std::vector<engine::Ref<engine::CanvasGroup>> slidesCG;
    engine::Ref<engine::CanvasGroup> homeButtonCG;
    engine::Ref<engine::CanvasGroup> retryButtonCG;
    engine::Ref<engine::CanvasGroup> nextButtonCG;

    // Local (x, y) of every row, then of the home and the retry button, stored on creation.
    std::vector<engine::Vector2> storedPositions;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine SlideInRoutine();
};

}  // namespace game
