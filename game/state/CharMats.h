#pragma once
// The rider's materials, as the scene sets them; the garage's rider look switches between them.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class CharMats : public engine::Component {
public:
    // Material names in the game's resources.
    std::vector<std::string> Mats;
};

}  // namespace game
