#pragma once
// The advertisement enumerations: the shared ones live with the game's other types.
#include "game/resources/AdTransitionTable.h"
#include "game/resources/GameTypes.h"

namespace game {

// The 18 counted transitions run from Home2Settings to MenuScene2Game.
inline constexpr int kCountedTransitions = AdTransitionTable::kCounted;
inline constexpr int TransitionSlot(AdTransition t) { return AdTransitionTable::SlotOf(t); }

// Which interstitial unit (and slot of the wrapper) serves a request.
enum class InterstitialKind : int { Default = 0, Splash, WinFail };
// Which rewarded unit (and slot of the wrapper) serves a request.
enum class RewardedAdKind : int { Default = 0, Revive };

}  // namespace game
