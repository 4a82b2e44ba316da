#pragma once
// Binds a key to the control on its object: pressing the key presses the control and
// releasing it releases it, exactly as a pointer held on the control's centre would (so an
// overlay that would stop a pointer stops the key too, and a click follows a release over the
// control). Each bound key is a pointer of its own, so a held key and touches work together.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

namespace engine {

class KeyShortcut : public Component {
public:
    KeyCode key = KeyCode::None;

    // Enabled shortcuts on active objects.
    static const std::vector<KeyShortcut*>& All();
    static void ResetAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
