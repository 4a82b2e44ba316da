#pragma once
// The direction a slider's value or a scrollbar's handle runs in, and what both need of it:
// the share of their sliding area under a pointer, and anchors set along it.
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

namespace SlideAxis {

inline int Axis(SlideDirection d) { return d == SlideDirection::LeftToRight || d == SlideDirection::RightToLeft ? 0 : 1; }
inline bool Reversed(SlideDirection d) { return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom; }

// How far along `area`'s rectangle, in the direction, a screen point lies: 0 at its start,
// 1 at its end, beyond them outside it. False when the area is seen edge-on or has no length.
bool ShareAt(const RectTransform& area, SlideDirection d, Vector2 screenPoint, float& share);

// Puts the anchors of `rt` along the direction's axis at the shares `from` and `to` of its
// parent (measured from the direction's start), leaving the other axis; sets nothing when
// they are there already.
void SetAnchorsAlong(RectTransform& rt, SlideDirection d, float from, float to);

}  // namespace SlideAxis

}  // namespace engine
