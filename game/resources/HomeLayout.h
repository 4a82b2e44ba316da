#pragma once
// The home screen over the bike on its stand: the top bar in the top-right corner, a column of
// buttons down the left edge (settings and daily bonus side by side, then the garage and the
// free-cash advertisement), the play button in the bottom-right corner with the rate-us and
// promotion buttons above it, and the bike's name and power rating at the bottom in the middle.
#include "game/resources/MenuLayout.h"

namespace game::HomeLayout {

using Placement = MenuLayout::Placement;

inline constexpr Placement kLogo{{0, 1}, {0, 1}, {30, -22}, {360, 50}};
inline constexpr Placement kLogoTagline{{0, 1}, {0, 1}, {32, -70}, {360, 22}};
inline constexpr Placement kSettingButton{{0, 0.5f}, {0, 0.5f}, {30, 118}, {76, 76}};
inline constexpr Placement kDailyRewardsButton{{0, 0.5f}, {0, 0.5f}, {122, 118}, {76, 76}};
inline constexpr Placement kNotificationDot{{1, 1}, {0.5f, 0.5f}, {-10, -10}, {22, 22}};
inline constexpr Placement kGarageButton{{0, 0.5f}, {0, 0.5f}, {30, 22}, {260, 76}};
inline constexpr Placement kRewardedAdButton{{0, 0.5f}, {0, 0.5f}, {30, -70}, {260, 76}};
inline constexpr Placement kRewardedAdCaption{{0, 1}, {0, 1}, {76, -12}, {170, 20}};
inline constexpr Placement kRewardedAdAmount{{0, 0}, {0, 0}, {76, 10}, {170, 32}};
inline constexpr int kRewardedAdAmountFontSize = 21;

inline constexpr Placement kStartButton{{1, 0}, {1, 0}, {-30, 30}, {300, 104}};
// The play button's glow swells and settles twice, then rests a while, from a moment after the
// menu has come up.
inline constexpr engine::Vector2 kStartGlowGrow{26, 26};
inline constexpr float kStartGlowScale = 1.08f;
inline constexpr float kStartGlowSeconds = 0.35f;
inline constexpr float kStartGlowRest = 1.8f;
inline constexpr float kStartGlowDelay = 1.4f;
inline constexpr engine::Color kStartGlowColour = engine::Color::Hex(0xffb52e, 0.45f);
inline constexpr Placement kRateUsButton{{1, 0}, {1, 0}, {-30, 150}, {220, 58}};
inline constexpr Placement kCrossPromoButton{{1, 0}, {1, 0}, {-30, 222}, {220, 58}};

// The selected bike, under it.
inline constexpr Placement kBikeInfo{{0.5f, 0}, {0.5f, 0}, {0, 30}, {420, 92}};
inline constexpr Placement kBikeName{{0.5f, 1}, {0.5f, 1}, {0, -8}, {400, 36}};
inline constexpr Placement kPowerBadge{{0.5f, 0}, {0.5f, 0}, {0, 10}, {210, 36}};
inline constexpr Placement kPowerLabel{{0, 0.5f}, {0, 0.5f}, {16, 0}, {110, 30}};
inline constexpr Placement kPowerValue{{1, 0.5f}, {1, 0.5f}, {-16, 0}, {80, 30}};
inline constexpr Placement kUpgradeHint{{0.5f, 0}, {0.5f, 0}, {0, 128}, {360, 28}};

inline constexpr int kStartFontSize = 46;
inline constexpr int kLogoFontSize = 38;

}  // namespace game::HomeLayout
