/*
 * Building blocks for screen entrances, used in two phases. Displace or Shrink stops old tweens
 * and sets a transparent start state, then MoveIn or GrowIn tweens the element into view. Both
 * phases share a record of each rect's resting position and scale, taken the first time the rect
 * is seen. The group and the rect are handled separately, so either may be null.
 */
#include "game/menus/animation/EntranceSteps.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Pairs by index and drops the surplus of the longer list: three groups and two rects give two
// elements.
EntranceSteps::Elements EntranceSteps::Zip(const std::vector<engine::Ref<engine::CanvasGroup>>& groups,
                                           const std::vector<engine::Ref<engine::RectTransform>>& rects) {
    Elements elements;
    for (std::size_t i = 0; i < std::min(groups.size(), rects.size()); ++i) elements.push_back({groups[i], rects[i]});
    return elements;
}

void EntranceSteps::Displace(const Elements& elements, engine::Vector2 offset) {
    for (const Element& e : elements) Displace(e.group.Get(), e.rect.Get(), offset);
}

// Loops without end, there and back, so a full pulse takes twice oneWay. The fade is optional.
void EntranceSteps::Pulse(const std::shared_ptr<engine::Tween>& fade, engine::Transform& target, float scale,
                          float oneWay) {
    if (fade) fade->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Tweens::Scale(&target, scale, oneWay)->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// Only the first call for a rect records anything. Later calls return that record even if an
// interrupted entrance has left the rect halfway, so the resting place does not drift.
const EntranceSteps::Rest& EntranceSteps::RestOf(engine::RectTransform* rect) {
    auto [at, added] = rests_.value.try_emplace(rect);
    if (added) at->second = {rect->anchoredPosition(), rect->localScale()};
    return at->second;
}

engine::Vector2 EntranceSteps::RestingPosition(engine::RectTransform* rect) { return RestOf(rect).position; }

void EntranceSteps::Stop(engine::CanvasGroup* group, engine::RectTransform* rect) {
    if (group != nullptr) engine::Tweens::Kill(group);
    if (rect != nullptr) engine::Tweens::Kill(rect);
}

void EntranceSteps::Displace(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector2 offset) {
    // Stopped first, because a tween still running would overwrite the start state set below.
    Stop(group, rect);
    if (group != nullptr) group->alpha = 0.0f;
    if (rect == nullptr) return;
    const Rest& rest = RestOf(rect);
    rect->SetLocalScale(rest.scale);
    // Counted from the rest, not from the current place: a rest of (0, 50) and an offset of (0,
    // 300) give (0, 350) however often this is called.
    rect->SetAnchoredPosition(rest.position + offset);
}

void EntranceSteps::Shrink(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector3 scale) {
    Stop(group, rect);
    if (group != nullptr) group->alpha = 0.0f;
    if (rect == nullptr) return;
    // RestOf has to run before the scale is changed, or a first call would record the shrunken
    // scale as the resting one.
    rect->SetAnchoredPosition(RestOf(rect).position);
    rect->SetLocalScale(scale);
}

// Expects Displace to have run before; if this is the first call to see the rect, its current
// place becomes the rest and nothing moves. With realTime set, the tweens run even while game time
// is paused.
void EntranceSteps::MoveIn(engine::CanvasGroup* group, engine::RectTransform* rect) {
    if (group != nullptr) engine::Tweens::Fade(group, 1.0f, kEntryTime)->SetIgnoreTimeScale(realTime);
    if (rect == nullptr) return;
    engine::Tweens::AnchorPos(rect, RestOf(rect).position, kEntryTime)
        ->SetEase(engine::Ease::OutBack)
        .SetIgnoreTimeScale(realTime);
}

// Grows to the scale the caller passes, not to the recorded one.
void EntranceSteps::GrowIn(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector3 scale) {
    if (group != nullptr) engine::Tweens::Fade(group, 1.0f, kEntryTime)->SetIgnoreTimeScale(realTime);
    if (rect == nullptr) return;
    engine::Tweens::Scale(rect, scale, kEntryTime)->SetEase(engine::Ease::OutBack).SetIgnoreTimeScale(realTime);
}

engine::RectTransform* EntranceSteps::RectOf(engine::CanvasGroup* group) {
    // The cast is made on a pointer, so an object with a plain Transform yields null instead of
    // throwing, and the steps then skip the movement.
    return group != nullptr ? dynamic_cast<engine::RectTransform*>(&group->gameObject()->transform()) : nullptr;
}

void EntranceSteps::SetActive(engine::Object* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace game
