#pragma once
// A debug overlay of the bike (immediate-mode text fields): top speed, maximum rpm, current rpm
// and displayed gear.
// Works in: Start (finds the bike by its tag), and the immediate-mode overlay pass.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BikeController;

class BikeDebugger : public engine::Component {
public:
    engine::Ref<BikeController> bike;

    // Layout of the overlay, in screen pixels from the top-left corner. A field is wide enough
    // for a five-digit rpm at the overlay's font size.
    static constexpr float kLeft = 10.0f;
    static constexpr float kLabelWidth = 130.0f;
    static constexpr float kFieldWidth = 50.0f;
    static constexpr float kRowHeight = 20.0f;

protected:
    void Start() override;
    // The overlay is asked for every frame; it is drawn at the end of the frame.
    void LateUpdate() override;
};

}  // namespace game
