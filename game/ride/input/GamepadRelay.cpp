/*
 * Maps controller inputs to the ride's input names through a binding table in which several rows
 * may feed one name. Build groups the rows into outputs and remembers the output of each row;
 * Relay merges the current readings per output and queues those that differ from the stored value.
 * Both walk the binding rows in the same order, which rowOutput_ depends on.
 */
#include "game/ride/input/GamepadRelay.h"

#include <cmath>

#include "engine/input/Input.h"
#include "game/resources/GamepadBindings.h"

namespace game {

void GamepadRelay::Build(std::string_view suffix) {
    outputs_.clear();
    rowOutput_.clear();
    for (const GamepadBinding& row : GamepadBindings::Rows()) {
        const std::string name = std::string(row.rideInput) + std::string(suffix);
        // Rows with the same ride name share one output, and the first of them decides whether it
        // is an axis.
        int index = -1;
        for (std::size_t i = 0; i < outputs_.size(); ++i) {
            if (outputs_[i].name == name) index = static_cast<int>(i);
        }
        if (index < 0) {
            index = static_cast<int>(outputs_.size());
            outputs_.push_back({name, row.kind == GamepadBinding::Kind::Axis, 0.0f});
        }
        rowOutput_.push_back(index);
    }
    builtFor_ = suffix;
    built_ = true;
}

void GamepadRelay::Relay(std::string_view suffix) {
    if (!built_ || builtFor_ != suffix) Build(suffix);
    std::vector<float>& now = scratch_;
    // Outputs start at zero, so an input no longer held falls back to 0 and is queued as a
    // release.
    now.assign(outputs_.size(), 0.0f);
    std::size_t r = 0;
    for (const GamepadBinding& row : GamepadBindings::Rows()) {
        float& out = now[static_cast<std::size_t>(rowOutput_[r++])];
        switch (row.kind) {
            case GamepadBinding::Kind::Axis: {
                const float v = engine::Input::GetAxis(row.controllerInput);
                // The strongest deflection wins whatever its sign: 0.2 and -0.7 give -0.7.
                if (std::fabs(v) > std::fabs(out)) out = v;
                break;
            }
            case GamepadBinding::Kind::Button:
                if (engine::Input::GetButton(row.controllerInput)) out = 1.0f;
                break;
            case GamepadBinding::Kind::TriggerAsButton:
                if (engine::Input::GetAxis(row.controllerInput) >= GamepadBindings::kTriggerPressed) out = 1.0f;
                break;
        }
    }
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        Output& o = outputs_[i];
        // The exact comparison is enough here, as it only asks whether the reading changed.
        if (now[i] == o.value) continue;
        o.value = now[i];
        if (o.isAxis) {
            engine::Input::QueueAxis(o.name, o.value);
        } else {
            engine::Input::QueueButton(o.name, o.value != 0.0f);
        }
    }
}

}  // namespace game
