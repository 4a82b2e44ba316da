#pragma once
// Carried by a rewarded-advertisement button: the reward its advertisement grants.
#include "engine/core/Component.h"
#include "game/resources/GameTypes.h"

namespace game {

class SetAdRewardType : public engine::Component {
public:
    AdRewardType type = AdRewardType::None;

protected:
    bool ReceivesCallbacks() const override { return false; }
};

}  // namespace game
