#pragma once
// The rider's hands, as the scene sets them: the object that carries them and the two meshes the
// garage swaps between (gloved or bare).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class Hands : public engine::Component {
public:
    engine::Ref<engine::Object> handObject;
    // Mesh names in the game's resources.
    std::string gloveMesh;
    std::string handMesh;
};

}  // namespace game
