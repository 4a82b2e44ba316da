#pragma once
// A simple follower for the animation camera used after a crash.
// Works in: LateUpdate.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class CrashAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    float smoothSpeed = 0.125f;

protected:
    void LateUpdate() override;
};

}  // namespace game
