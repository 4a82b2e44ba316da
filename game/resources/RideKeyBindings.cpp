/*
 * Holds a fixed table pairing ride controls with desktop keys and hands it out as a read-only
 * view.
 */
#include "game/resources/RideKeyBindings.h"

namespace game {

namespace {

using K = ControlButtonKind;
using engine::KeyCode;

// A control takes one row per key, as Brake does with DownArrow and S; no key appears twice.
constexpr RideKeyBinding kRows[] = {
    {K::LeftArrow, KeyCode::LeftArrow},   {K::LeftArrow, KeyCode::A},
    {K::RightArrow, KeyCode::RightArrow}, {K::RightArrow, KeyCode::D},
    {K::Throttle, KeyCode::UpArrow},      {K::Throttle, KeyCode::W},
    {K::Brake, KeyCode::DownArrow},       {K::Brake, KeyCode::S},
    {K::WheelsUp, KeyCode::Space},        {K::Horn, KeyCode::R},
    {K::GearUp, KeyCode::E},              {K::GearDown, KeyCode::Q},
    {K::LookLeft, KeyCode::Z},            {K::LookRight, KeyCode::C},
    {K::Light, KeyCode::L},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const RideKeyBinding> RideKeyBindings::Rows() { return kRows; }

}  // namespace game
