#pragma once
// One running count-up of the menu's cash labels: the value the labels show now, and the
// controller whose labels they are.
#include "engine/core/Ref.h"

namespace game {

class HomeController;

struct CoinTweenState {
    int shownValue = 0;
    engine::Ref<HomeController> owner;
};

}  // namespace game
