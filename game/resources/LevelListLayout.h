#pragma once
// The career's level list: one card per level in a long row behind a window across the middle
// of the screen, the current level's card centred; the power rating in the top-right corner.
// Cards are laid out at full size and shown at 0.7 of it (the list's entrance grows them to that).
#include "game/resources/MenuLayout.h"

namespace game::LevelListLayout {

using Placement = MenuLayout::Placement;

// The window the cards show through: across the whole screen, this high, this far below the
// middle; and the cards in it.
inline constexpr float kViewHeight = 480.0f;
inline constexpr float kViewY = -30.0f;
inline constexpr engine::Vector2 kCard{330, 470};
inline constexpr float kCardScale = 0.7f;
inline constexpr float kCardStep = 252.0f;
// The row's first card sits this far from the content's left end (and the last as far from its
// right end): half the widest screen, so that the first and the last card can stand in the
// middle with the row still covering the window.
inline constexpr float kFirstCardX = 760.0f;

// Inside a card (full size): the top band with the objective picture, the number in the corner,
// the objective title, the location and time of day, the reward, and the marks of its state.
inline constexpr float kPictureInset = 12.0f;
inline constexpr engine::Vector2 kPicture{306, 204};
inline constexpr Placement kNumberPlate{{0, 1}, {0, 1}, {22, -22}, {86, 48}};
inline constexpr Placement kLevelNumber{{0, 1}, {0, 1}, {22, -22}, {86, 48}};
inline constexpr Placement kTitleStrip{{0.5f, 1}, {0.5f, 1}, {0, -200}, {290, 54}};
inline constexpr Placement kTitleText{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {260, 44}};
inline constexpr Placement kLevelInfo{{0.5f, 1}, {0.5f, 1}, {0, -262}, {300, 80}};
inline constexpr Placement kLocationText{{0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 40}};
inline constexpr Placement kTimeText{{0.5f, 1}, {0.5f, 1}, {0, -38}, {300, 30}};
inline constexpr Placement kReward{{0.5f, 0}, {0.5f, 0}, {0, 66}, {250, 52}};
inline constexpr Placement kRewardText{{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {200, 44}};
inline constexpr Placement kRewardIcon{{0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {32, 32}};
inline constexpr Placement kRatingBadge{{0.5f, 0}, {0.5f, 0}, {0, 18}, {180, 40}};
inline constexpr Placement kHighScore{{0.5f, 0}, {0.5f, 0}, {0, 22}, {260, 34}};
inline constexpr Placement kTick{{1, 1}, {0.5f, 0.5f}, {-32, -34}, {46, 46}};
inline constexpr Placement kNewBadge{{1, 1}, {1, 1}, {-12, -14}, {84, 32}};
inline constexpr Placement kLock{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {86, 86}};
inline constexpr Placement kTopArrow{{0.5f, 1}, {0.5f, 0}, {0, 12}, {56, 56}};
inline constexpr Placement kBottomArrow{{0.5f, 0}, {0.5f, 1}, {0, -12}, {56, 56}};
inline constexpr float kGlowGrow = 60.0f;

inline constexpr int kNumberFontSize = 40;
inline constexpr int kTitleFontSize = 22;
inline constexpr int kInfoFontSize = 24;
inline constexpr int kRewardFontSize = 26;

// The power rating's panel at the top right: the bike's rating over the recommended one.
inline constexpr Placement kRating{{1, 1}, {1, 1}, {-26, -22}, {250, 78}};
inline constexpr Placement kRatingLabel{{0, 1}, {0, 1}, {18, -8}, {120, 38}};
inline constexpr Placement kRatingValue{{1, 1}, {1, 1}, {-18, -6}, {120, 40}};
inline constexpr Placement kRecommended{{0.5f, 0}, {0.5f, 0}, {0, 6}, {230, 26}};

inline constexpr engine::Color kCardBody = engine::Color::Hex(0x232d44);
inline constexpr engine::Color kCardTop = engine::Color::Hex(0x2a3550);
inline constexpr engine::Color kCardTitleStrip = engine::Color::Hex(0xffb52e);
inline constexpr engine::Color kCardGlow = engine::Color::Hex(0xffb52e, 0.55f);

}  // namespace game::LevelListLayout
