#pragma once
// A data asset holding one level. The career table is built in code and reads none.
#include "game/state/Level.h"

namespace game {

struct MissionScriptable {
    Level mission;
};

}  // namespace game
