#pragma once
// Where the ride's on-screen controls stand on the 1280 x 720 display, what they are called (input
// scripts press them by these names) and how they look. Three layouts (buttons, handlebar, tilt),
// each in four variants: with or without the throttle pedal, steering on the left (plain) or on the
// right (mirrored). The horn, light, look, wheelie and gear controls are shared by every variant.
#include "engine/math/Color.h"
#include "engine/ui/Sprites.h"
#include "game/resources/HudLayout.h"
#include "game/ride/RideTypes.h"

namespace game::RideControlsLayout {

struct ControlRow {
    ControlButtonKind kind;
    const char* name;
    // Bottom-left anchored position of the control's centre (plain variant), and its size.
    engine::Vector2 position;
    engine::Vector2 size;
    engine::SpriteId icon;
    // A short label under the icon (empty for none).
    const char* label;
};

inline constexpr const char* kLayoutNames[3] = {"ButtonControls", "HandlebarControls", "TiltControls"};
inline constexpr const char* kNormalVariant = "Normal";
inline constexpr const char* kAutoThrottleVariant = "AutoThrottle";
inline constexpr const char* kInvertNormalVariant = "InvertNormal";
inline constexpr const char* kInvertAutoThrottleVariant = "InvertAutoThrottle";
inline constexpr const char* kManualGearGroup = "ManualGearButtons";
inline constexpr const char* kSteeringWheelName = "SteeringWheel";
inline constexpr const char* kSteeringWheelGraphic = "Handlebar";

// Steering (plain variants: left of the screen).
inline constexpr ControlRow kLeftArrow{ControlButtonKind::LeftArrow, "LeftArrowButton", {105, 110}, {150, 150},
                                       engine::SpriteId::ArrowLeft, ""};
inline constexpr ControlRow kRightArrow{ControlButtonKind::RightArrow, "RightArrowButton", {275, 110}, {150, 150},
                                        engine::SpriteId::ArrowRight, ""};
inline constexpr engine::Vector2 kWheelPosition{190, 150};
inline constexpr engine::Vector2 kWheelSize{250, 250};

// Pedals (plain variants: right of the screen).
inline constexpr ControlRow kBrake{ControlButtonKind::Brake, "BrakeButton", {1010, 95}, {130, 130},
                                   engine::SpriteId::ArrowDown, "BRAKE"};
inline constexpr ControlRow kThrottle{ControlButtonKind::Throttle, "ThrottleButton", {1170, 120}, {150, 180},
                                      engine::SpriteId::ArrowUp, "GAS"};

// Shared, in the same place in every variant. The fly-in (ControlButtonAnimation) brings the horn
// and the light to x 92 and 192 from the left edge, the look buttons in from the left and the
// wheelie button in from the right, so they stand on those sides.
inline constexpr ControlRow kShared[] = {
    {ControlButtonKind::WheelsUp, "WheelieButton", {1170, 290}, {110, 110}, engine::SpriteId::ArrowUp, "WHEELIE"},
    {ControlButtonKind::Horn, "HornButton", {92, 290}, {86, 86}, engine::SpriteId::IconSound, "HORN"},
    {ControlButtonKind::Light, "LightButton", {192, 290}, {86, 86}, engine::SpriteId::RadialGlow, "LIGHT"},
    {ControlButtonKind::LookLeft, "LookLeftButton", {60, 410}, {76, 76}, engine::SpriteId::ArrowLeft, "LOOK"},
    {ControlButtonKind::LookRight, "LookRightButton", {150, 410}, {76, 76}, engine::SpriteId::ArrowRight, "LOOK"},
};
// The manual gear buttons, shown only with manual gears.
inline constexpr ControlRow kGears[] = {
    {ControlButtonKind::GearUp, "GearUpButton", {870, 150}, {80, 80}, engine::SpriteId::IconPlus, "GEAR"},
    {ControlButtonKind::GearDown, "GearDownButton", {870, 60}, {80, 80}, engine::SpriteId::IconMinus, "GEAR"},
};

inline constexpr float kReferenceWidth = HudLayout::kReferenceResolution.x;
inline constexpr engine::Color kNormalColor = engine::Color::Hex(0x12161f, 0.55f);
inline constexpr engine::Color kPressedColor = engine::Color::Hex(0xffb52e, 0.85f);
inline constexpr engine::Color kIconColor = engine::Color::Hex(0xf4f6fb, 0.95f);
inline constexpr engine::Color kOnColor = engine::Color::Hex(0xffb52e, 0.95f);
inline constexpr int kLabelFontSize = 14;

}  // namespace game::RideControlsLayout
