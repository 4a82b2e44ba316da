#pragma once
// The system's permission question in a window: a dialog over everything with its three
// answers.
#include <functional>

#include "engine/sdk/AnswerDialog.h"
#include "engine/sdk/ServiceScenario.h"

namespace engine {
class Button;
}

namespace engine::sdk {

class PermissionDialog : public AnswerDialog<PermissionAnswer> {
public:
    // Opens the dialog; `onAnswer` gets the player's answer once, and the dialog closes.
    static PermissionDialog* Open(std::function<void(PermissionAnswer)> onAnswer);
    static PermissionDialog* Current();

    Button* allowButton() const { return allow_; }
    Button* denyButton() const { return deny_; }
    Button* neverButton() const { return never_; }

private:
    Button* allow_ = nullptr;
    Button* deny_ = nullptr;
    Button* never_ = nullptr;
};

}  // namespace engine::sdk
