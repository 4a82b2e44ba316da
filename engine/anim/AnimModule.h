#pragma once
// Animation once a frame, after Update and the timed sequences: every enabled animator on an
// active object advances by the frame's game time (or real time, in its unscaled update mode),
// plays its clips, solves its limbs and calls the events it passed.
#include "engine/core/Module.h"

namespace engine {
class Animator;
Module& AnimModule();
namespace detail {
void RegisterAnimator(Animator* animator);
void UnregisterAnimator(Animator* animator);
}  // namespace detail
}  // namespace engine
