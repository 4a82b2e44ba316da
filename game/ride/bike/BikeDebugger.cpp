/*
 * Draws four rows of a caption and a whole number from the middle of the screen downwards. Start
 * looks the bike up once by its tag, and LateUpdate then reads it and sends one row at a time
 * through Field, which sets two labels side by side. Without a bike nothing is drawn.
 */
#include "game/ride/bike/BikeDebugger.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/ui/ScreenText.h"
#include "game/resources/RideTexts.h"
#include "game/ride/bike/BikeController.h"
#include "game/state/RideSettings.h"

namespace game {

namespace {

void Field(int row, const char* label, int value) {
    using engine::ScreenText;
    // Row 0 begins at half the screen's height: on a screen 1080 pixels high, row 2 has its top at
    // 540 + 2 * 20 = 580.
    const float top = static_cast<float>(engine::ScreenDrawList::screenHeight) * 0.5f + row * BikeDebugger::kRowHeight;
    engine::ScreenTextStyle caption;
    caption.background = engine::Color{0.0f, 0.0f, 0.0f, 0.35f};
    engine::ScreenTextStyle field = caption;
    field.background = engine::Color{0.0f, 0.0f, 0.0f, 0.6f};
    field.monospace = true;
    ScreenText::Label(ScreenText::FromTopLeft(BikeDebugger::kLeft, top, BikeDebugger::kLabelWidth, BikeDebugger::kRowHeight),
                      label, caption);
    ScreenText::Label(ScreenText::FromTopLeft(BikeDebugger::kLeft + BikeDebugger::kLabelWidth, top,
                                              BikeDebugger::kFieldWidth, BikeDebugger::kRowHeight),
                      std::to_string(value), field);
}

}  // namespace

void BikeDebugger::Start() {
    if (engine::Object* found = engine::Object::FindWithTag(RideTexts::kPlayerTag)) {
        bike = found->GetComponent<BikeController>();
    }
}

void BikeDebugger::LateUpdate() {
    const BikeController* b = bike.Get();
    if (!b) return;
    // The casts drop the fraction, so 187.9 is shown as 187.
    Field(0, RideTexts::kDebugTopSpeedLabel, static_cast<int>(b->maxSpeed * RideSettings::speedFactor));
    Field(1, RideTexts::kDebugMaxRpmLabel, static_cast<int>(b->drivetrain.MaxEngineRPM));
    Field(2, RideTexts::kDebugRpmLabel, static_cast<int>(b->drivetrain.engineRpm()));
    Field(3, RideTexts::kDebugGearLabel, b->GetDisplayGear());
}

}  // namespace game
