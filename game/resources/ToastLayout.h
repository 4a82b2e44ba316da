#pragma once
// How the toast looks: a dark pill low in the middle of the screen with a white line of text.
// Sizes are canvas units of the ride's and menus' 1280 x 720 layout.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace game::ToastLayout {

// Anchored to the bottom centre, raised above the ride's controls.
inline constexpr engine::Vector2 kAnchor{0.5f, 0.0f};
inline constexpr engine::Vector2 kPosition{0.0f, 84.0f};
inline constexpr engine::Vector2 kSize{680.0f, 58.0f};
// In the menu: under the top bar, over the showroom, clear of the menu's buttons.
inline constexpr engine::Vector2 kMenuAnchor{0.5f, 1.0f};
inline constexpr engine::Vector2 kMenuPosition{0.0f, -130.0f};
// The label inside the pill, inset from its ends.
inline constexpr float kTextInset = 22.0f;
inline constexpr int kFontSize = 22;
// A long message shrinks to fit one line, down to this size.
inline constexpr int kMinFontSize = 14;
inline constexpr engine::Color kBackground = engine::Color::Hex(0x2a3344, 0.94f);
inline constexpr engine::Color kTextColour = engine::Color::Hex(0xFFFFFF);

}  // namespace game::ToastLayout
