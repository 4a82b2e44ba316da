#pragma once
// The banner placements' remote keys (also their rule keys): a plain switch for the uncounted
// ones, a combined value (switch and requests needed) with its built-in default text for the
// counted ones. Every switch is on by default and from the start; every count starts at 0.
#include "game/resources/GameTypes.h"
#include "game/resources/ServiceTexts.h"

namespace game::BannerKeyTable {

struct Row {
    BannerPlacement placement;
    const char* key;
    bool counted;
    // Counted placements: the default text; the others default to on.
    const char* defaultText;
};

// In BannerPlacement order.
inline constexpr Row kRows[] = {
    {BannerPlacement::Adaptive_Default, "banner_adaptive_default", false, nullptr},
    {BannerPlacement::Adaptive_Gameplay, "banner_adaptive_gameplay", true, ServiceTexts::kDefaultA},
    {BannerPlacement::Adaptive_Revive, "banner_adaptive_revive", false, nullptr},
    {BannerPlacement::Adaptive_Win, "banner_adaptive_win", false, nullptr},
    {BannerPlacement::Square_Revive, "banner_square_revive", true, ServiceTexts::kDefaultA},
    {BannerPlacement::Square_Win, "banner_square_win", true, ServiceTexts::kDefaultA},
};

}  // namespace game::BannerKeyTable
