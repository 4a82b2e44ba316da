#pragma once
// A short message shown for one second over whatever is on screen, such as the notice that no
// advertisement is available. The first manager created in a scene shows every toast on its
// panel; while no manager is there, the message goes to the log so it is not lost.
// Works in: Awake (takes the instance while none is set, builds the panel when it has none).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace game {

class ToastManager : public engine::Component {
public:
    // The manager that shows toasts: the first one created (later ones leave it).
    static inline engine::Ref<ToastManager> instance;

    // The toast object; its first child carries the label. A toast shows it, and it hides itself
    // one second (real time) after it appeared.
    engine::Ref<engine::Object> AdrewardMessage;

    // Shows the text 0.2 s (game time) from now; a toast already up takes the new text.
    static void ShowToast(std::string_view text);
    // The pill with its label under `parent`, anchored at `anchor`, hidden until a toast, with
    // what hides it again; a manager builds it at the ride's place when the scene gives it none.
    static engine::Object* MakePanel(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position);
    // The last message asked for (tests, diagnostics).
    static const std::string& lastToast();
    static void ResetToClassDefaults();

protected:
    void Awake() override;

private:
    engine::Routine ToastRoutine(std::string text);
};

}  // namespace game
