#include "game/resources/GamepadBindings.h"

#include "game/resources/RideTexts.h"

namespace game {

namespace {

using K = GamepadBinding::Kind;
namespace R = RideTexts;

// Left stick steers, the right stick steers finely; right trigger or A is the gas, left trigger or
// B the brake; X lifts the front wheel, Y sounds the horn, the shoulder buttons look aside.
// Controller names as the engine reports them (engine/input/ControllerNames.h).
constexpr GamepadBinding kRows[] = {
    {R::kSteerAxis, "Horizontal", K::Axis},
    {R::kFineSteerAxis, "RightHorizontal", K::Axis},
    {R::kGasButton, "RightTrigger", K::TriggerAsButton},
    {R::kGasButton, "A", K::Button},
    {R::kBrakeButton, "LeftTrigger", K::TriggerAsButton},
    {R::kBrakeButton, "B", K::Button},
    {R::kWheelieButton, "X", K::Button},
    {R::kHornButton, "Y", K::Button},
    {R::kLookLeftButton, "LeftShoulder", K::Button},
    {R::kLookRightButton, "RightShoulder", K::Button},
};

}  // namespace

std::span<const GamepadBinding> GamepadBindings::Rows() { return kRows; }

}  // namespace game
