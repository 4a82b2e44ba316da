#pragma once
// A notification dot that pulses without end: its image fades to half and back while it shrinks
// to three quarters and back, a second each way.
// Works in: Start.
#include "engine/core/Component.h"

namespace game {

class NotificationAnimation : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
