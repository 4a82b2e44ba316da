#pragma once
// The consent form in a window: a dialog over everything that says what the data is used for,
// with an accept and a refuse button.
#include <functional>

#include "engine/sdk/AnswerDialog.h"
#include "engine/sdk/ServiceScenario.h"

namespace engine {
class Button;
}

namespace engine::sdk {

class ConsentDialog : public AnswerDialog<ConsentAnswer> {
public:
    // Opens the dialog; `onAnswer` gets the player's answer once, and the dialog closes.
    static ConsentDialog* Open(std::function<void(ConsentAnswer)> onAnswer);
    // The open dialog, if any.
    static ConsentDialog* Current();

    Button* acceptButton() const { return accept_; }
    Button* refuseButton() const { return refuse_; }

private:
    Button* accept_ = nullptr;
    Button* refuse_ = nullptr;
};

}  // namespace engine::sdk
