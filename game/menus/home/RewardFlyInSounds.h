#pragma once
// On a reward fly-in's particles: the fly-in's clip plays from its start each time the particles
// are shown, and its events sound the coins through the home controller (the coins leaving the
// button, the coins landing on the balance).
// Works in: OnEnable.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MessageTarget.h"

namespace game {

class RewardFlyInSounds : public engine::Component, public engine::MessageTarget {
public:
    bool OnMessage(std::string_view name) override;

protected:
    void OnEnable() override;
};

}  // namespace game
