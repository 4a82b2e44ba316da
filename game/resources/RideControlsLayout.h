#pragma once
// Where the ride's on-screen controls stand on the 1280 x 720 display, what they are called (input
// scripts press them by these names) and how they look. Three layouts (buttons, handlebar, tilt),
// each in four variants: with or without the throttle pedal, steering on the left (plain) or on the
// right (mirrored). The horn, light, look, wheelie and gear controls are shared by every variant.
#include "engine/math/Color.h"
#include "engine/ui/Sprites.h"
#include "game/resources/HudLayout.h"
#include "game/resources/RideTypes.h"

namespace game::RideControlsLayout {

struct ControlRow {
    ControlButtonKind kind;
    const char* name;
    // Position of the control's centre on the reference screen (from its bottom-left corner) with
    // the steering on the left, and with it on the right (mirrored variants; the shared controls
    // do not move); its size.
    engine::Vector2 position;
    engine::Vector2 mirroredPosition;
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

// Steering on the left, pedals on the right over the speedometer; mirrored, they change sides.
// The controls keep clear of the display's gauges (bottom right), badges (left) and camera button.
inline constexpr ControlRow kLeftArrow{ControlButtonKind::LeftArrow, "LeftArrowButton", {105, 110}, {955, 250},
                                       {150, 150}, engine::SpriteId::ArrowLeft, ""};
inline constexpr ControlRow kRightArrow{ControlButtonKind::RightArrow, "RightArrowButton", {275, 110}, {1090, 340},
                                        {150, 150}, engine::SpriteId::ArrowRight, ""};
inline constexpr engine::Vector2 kWheelPosition{190, 135};
inline constexpr engine::Vector2 kWheelMirroredPosition{1000, 380};
inline constexpr engine::Vector2 kWheelSize{230, 230};
inline constexpr ControlRow kBrake{ControlButtonKind::Brake, "BrakeButton", {940, 255}, {110, 100}, {110, 110},
                                   engine::SpriteId::ArrowDown, "BRAKE"};
inline constexpr ControlRow kThrottle{ControlButtonKind::Throttle, "ThrottleButton", {1080, 330}, {250, 110},
                                      {120, 150}, engine::SpriteId::ArrowUp, "GAS"};

// Shared, in the same place in every variant. The fly-in (ControlButtonAnimation) brings the horn
// and the light to x 92 and 192 from the left edge, the look buttons in from the left and the
// wheelie button in from the right, so they stand on those sides.
inline constexpr ControlRow kShared[] = {
    {ControlButtonKind::WheelsUp, "WheelieButton", {1200, 300}, {1200, 300}, {96, 96}, engine::SpriteId::ArrowUp, "WHEELIE"},
    {ControlButtonKind::Horn, "HornButton", {92, 290}, {92, 290}, {86, 86}, engine::SpriteId::IconSound, "HORN"},
    {ControlButtonKind::Light, "LightButton", {192, 290}, {192, 290}, {86, 86}, engine::SpriteId::RadialGlow, "LIGHT"},
    {ControlButtonKind::LookLeft, "LookLeftButton", {60, 380}, {60, 380}, {70, 70}, engine::SpriteId::ArrowLeft, "LOOK"},
    {ControlButtonKind::LookRight, "LookRightButton", {150, 380}, {150, 380}, {70, 70}, engine::SpriteId::ArrowRight, "LOOK"},
};
// The manual gear buttons, shown only with manual gears, beside the second gauge.
inline constexpr ControlRow kGears[] = {
    {ControlButtonKind::GearUp, "GearUpButton", {790, 150}, {790, 150}, {76, 76}, engine::SpriteId::IconPlus, "GEAR"},
    {ControlButtonKind::GearDown, "GearDownButton", {790, 60}, {790, 60}, {76, 76}, engine::SpriteId::IconMinus, "GEAR"},
};

inline constexpr float kReferenceWidth = HudLayout::kReferenceResolution.x;
inline constexpr engine::Color kNormalColor = engine::Color::Hex(0x12161f, 0.55f);
inline constexpr engine::Color kPressedColor = engine::Color::Hex(0xffb52e, 0.85f);
inline constexpr engine::Color kIconColor = engine::Color::Hex(0xf4f6fb, 0.95f);
inline constexpr engine::Color kOnColor = engine::Color::Hex(0xffb52e, 0.95f);
inline constexpr int kLabelFontSize = 14;

}  // namespace game::RideControlsLayout
