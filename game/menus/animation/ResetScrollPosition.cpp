/*
 * Records the local position in Awake and writes it back at every enable.
 */
#include "game/menus/animation/ResetScrollPosition.h"

#include "engine/core/Transform.h"

namespace game {

void ResetScrollPosition::Awake() { firstPosition_ = transform().localPosition(); }

void ResetScrollPosition::OnEnable() { transform().SetLocalPosition(firstPosition_); }

}  // namespace game
