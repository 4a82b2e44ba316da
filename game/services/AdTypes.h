#pragma once
// The advertisement enumerations: the shared ones live with the game's other types.
#include "game/resources/GameTypes.h"

namespace game {

// The 18 counted transitions run from Home2Settings to MenuScene2Game.
inline constexpr int kCountedTransitions = 18;
inline constexpr int TransitionSlot(AdTransition t) {
    const int i = static_cast<int>(t) - static_cast<int>(AdTransition::Home2Settings);
    return i >= 0 && i < kCountedTransitions ? i : -1;
}

enum class InterstitialKind : int { Default = 0, Splash, WinFail };

}  // namespace game
