#pragma once
// Marks its own object, when created, to survive scene changes.
#include "engine/core/Component.h"

namespace game {

class DontDestroyOnLoad : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace game
