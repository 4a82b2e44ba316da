#pragma once
// What the stand-ins' dialogs share: one answer, given once, after which the dialog closes.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::sdk {

template <class AnswerT>
class AnswerDialog : public Component {
protected:
    // Closes the dialog and passes `answer` on; later answers (a second press) do nothing.
    void Answer(AnswerT answer) {
        if (!onAnswer_) return;
        auto done = std::move(onAnswer_);
        onAnswer_ = nullptr;
        Object::Destroy(gameObject());
        done(answer);
    }

    std::function<void(AnswerT)> onAnswer_;
};

}  // namespace engine::sdk
