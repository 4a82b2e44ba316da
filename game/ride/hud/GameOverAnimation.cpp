/*
 * Plays the entrance of the results panel each time it is enabled. Resting positions are stored
 * once on creation; each enable puts the elements back there, and a routine then hides them to the
 * right and slides them in by the same distance. The slides are relative moves, so the restore has
 * to come before the hiding, and the hiding before the slides.
 */
#include "game/ride/hud/GameOverAnimation.h"

#include <cstddef>

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ride/hud/HudWidgets.h"

namespace game {

namespace {

// Rows come in from this far right, the buttons from a little less.
constexpr float kRowOffset = 750.0f;
constexpr float kButtonOffset = 500.0f;
constexpr float kMove = 0.4f;
constexpr float kBetweenRows = 0.1f;
constexpr float kAfterRows = 1.0f;
constexpr float kAfterButtons = 1.0f;

void PlaceAt(engine::RectTransform* rect, engine::Vector2 p) {
    if (rect) rect->SetLocalPosition(engine::Vector3(p.x, p.y, 0.0f));
}

// Alpha 0 and moved right by `offset`.
void Hide(const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::RectTransform>& rect, float offset) {
    HudWidgets::SetAlpha(group, 0.0f);
    // The shift is added to the current position, so the element has to stand at its resting
    // place: a row resting at x 100 waits at 850.
    if (engine::RectTransform* r = rect.Get()) {
        const engine::Vector3 p = r->localPosition();
        r->SetLocalPosition(engine::Vector3(p.x + offset, p.y, p.z));
    }
}

// Fades in and moves back left by `offset`.
void SlideIn(const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::RectTransform>& rect, float offset) {
    if (engine::CanvasGroup* g = group.Get()) engine::Tweens::Fade(g, 1.0f, kMove);
    if (engine::RectTransform* r = rect.Get()) {
        // Expects the element where Hide left it: from x 850 an offset of 750 leads back to 100.
        const engine::Vector3 p = r->localPosition();
        engine::Tweens::LocalMove(r, engine::Vector3(p.x - offset, p.y, p.z), kMove);
    }
}

engine::Vector2 LocalXY(const engine::Ref<engine::RectTransform>& rect) {
    const engine::RectTransform* r = rect.Get();
    return r ? engine::Vector2(r->localPosition().x, r->localPosition().y) : engine::Vector2();
}

}  // namespace

void GameOverAnimation::Awake() {
    storedPositions.clear();
    for (const auto& row : slidesRects) storedPositions.push_back(LocalXY(row));
    storedPositions.push_back(LocalXY(homeButtonRect));
    storedPositions.push_back(LocalXY(retryButtonRect));
}

void GameOverAnimation::OnEnable() {
    const std::size_t rows = slidesRects.size();
    // The layout is one entry per row, then home, then retry. A list of another length would give
    // wrong indices, so nothing is moved or started.
    if (storedPositions.size() != rows + 2) return;
    for (std::size_t i = 0; i < rows; ++i) {
        // A move still running from an earlier showing would overwrite the restored position.
        if (slidesRects[i]) engine::Tweens::Kill(slidesRects[i].Get());
        PlaceAt(slidesRects[i].Get(), storedPositions[i]);
    }
    for (const auto& button : {homeButtonRect, retryButtonRect, nextButtonRect}) {
        if (button) engine::Tweens::Kill(button.Get());
    }
    PlaceAt(homeButtonRect.Get(), storedPositions[rows]);
    PlaceAt(retryButtonRect.Get(), storedPositions[rows + 1]);
    // The next button takes the retry button's place.
    PlaceAt(nextButtonRect.Get(), storedPositions[rows + 1]);
    StartRoutine(SlideInRoutine());
}

engine::Routine GameOverAnimation::SlideInRoutine() {
    const std::size_t rows = slidesRects.size();
    for (std::size_t i = 0; i < rows; ++i) Hide(i < slidesCG.size() ? slidesCG[i] : nullptr, slidesRects[i], kRowOffset);
    Hide(homeButtonCG, homeButtonRect, kButtonOffset);
    Hide(retryButtonCG, retryButtonRect, kButtonOffset);
    Hide(nextButtonCG, nextButtonRect, kButtonOffset);
    // The hidden state stands for one frame before the first row starts.
    co_await engine::NextFrame{};

    // Rows overlap, as a move lasts 0.4 s and the next starts after 0.1 s. With four rows the last
    // starts at 0.3 s, retry and next at 1.3 s, home at 2.3 s.
    for (std::size_t i = 0; i < rows; ++i) {
        if (i > 0) co_await engine::WaitForSeconds{kBetweenRows};
        SlideIn(i < slidesCG.size() ? slidesCG[i] : nullptr, slidesRects[i], kRowOffset);
    }
    co_await engine::WaitForSeconds{kAfterRows};
    SlideIn(retryButtonCG, retryButtonRect, kButtonOffset);
    SlideIn(nextButtonCG, nextButtonRect, kButtonOffset);
    co_await engine::WaitForSeconds{kAfterButtons};
    SlideIn(homeButtonCG, homeButtonRect, kButtonOffset);
}

}  // namespace game
