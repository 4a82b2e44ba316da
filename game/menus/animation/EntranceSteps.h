#pragma once
// The steps that the menu screens' entrances are made of: an element (its canvas group for the
// opacity, its rectangle for the place and size) is put into its start state, transparent and
// displaced or shrunk, and then brought in, fading to opacity 1 over 0.4 s while it slides or
// grows back with the out-back ease.
//
// Every element comes back to its resting place, the place it had when its screen first came
// in: a new entrance started while one runs first stops the element's running tweens and
// starts again from that place, so elements never end away from it (relative moves from
// wherever an element happened to be would stack up).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RuntimeOnly.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class EntranceSteps {
public:
    // One element: its opacity and its rectangle.
    struct Element {
        engine::Ref<engine::CanvasGroup> group;
        engine::Ref<engine::RectTransform> rect;
    };
    using Elements = std::vector<Element>;
    // The elements of two parallel lists.
    static Elements Zip(const std::vector<engine::Ref<engine::CanvasGroup>>& groups,
                        const std::vector<engine::Ref<engine::RectTransform>>& rects);

    // Seconds of one element's fade and move, and of the gap before the next element.
    static constexpr float kEntryTime = 0.4f;
    static constexpr float kEntryGap = 0.05f;
    // The blocker stays on this long after the last element's gap.
    static constexpr float kBlockerHold = 0.4f;

    // Real time instead of game time for the tweens (the settings rows, which come in while the
    // game is paused).
    bool realTime = false;

    // Transparent, and `offset` away from its resting place.
    void Displace(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector2 offset);
    // Transparent, at its resting place, at this scale.
    void Shrink(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector3 scale);
    void Displace(const Elements& elements, engine::Vector2 offset);
    // Fades in and slides back to its resting place.
    void MoveIn(engine::CanvasGroup* group, engine::RectTransform* rect);
    void MoveIn(const Element& element) { MoveIn(element.group.Get(), element.rect.Get()); }
    // Fades in and grows to this scale.
    void GrowIn(engine::CanvasGroup* group, engine::RectTransform* rect, engine::Vector3 scale);

    // The element's resting place (remembered the first time the element is asked about).
    engine::Vector2 RestingPosition(engine::RectTransform* rect);

    static void SetActive(engine::Object* object, bool active);
    // A highlight that pulses without end: `fade` (an opacity tween) and a scale to `scale` and
    // back, linear, `oneWay` seconds each way.
    static void Pulse(const std::shared_ptr<engine::Tween>& fade, engine::Transform& target, float scale, float oneWay);
    // The rectangle of a group's object (null without a group or a rectangle).
    static engine::RectTransform* RectOf(engine::CanvasGroup* group);

private:
    struct Rest {
        engine::Vector2 position;
        engine::Vector3 scale;
    };
    const Rest& RestOf(engine::RectTransform* rect);
    static void Stop(engine::CanvasGroup* group, engine::RectTransform* rect);
    engine::RuntimeOnly<std::unordered_map<const engine::RectTransform*, Rest>> rests_;
};

}  // namespace game
