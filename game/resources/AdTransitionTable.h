#pragma once
// The screen transitions at which an interstitial may be shown: each one's remote key (also its
// rule key), its placement name (the placement of its analytics events) and, for the 18 counted
// ones, the built-in default text (switch and passes needed) and the switch the game starts
// with before the remote values are first applied (passes needed: 0). The splash transition has
// a plain switch, on by default and from the start.
#include <array>

#include "game/resources/GameTypes.h"
#include "game/resources/ServiceTexts.h"

namespace game::AdTransitionTable {

struct Row {
    AdTransition transition;
    const char* key;
    const char* placement;
    const char* defaultText;
    bool switchBefore;
};

inline constexpr Row kSplash{AdTransition::Splash2Home, "iad_splash_home", "Interstitial_Splash2Home", nullptr, true};

// In AdTransition order, Home2Settings to MenuScene2Game.
inline constexpr int kCounted = 18;
inline constexpr Row kCountedRows[kCounted] = {
    {AdTransition::Home2Settings, "iad_home_settings", "Interstitial_Home2Settings", ServiceTexts::kDefaultD, false},
    {AdTransition::Settings2Home, "iad_settings_home", "Interstitial_Settings2Home", ServiceTexts::kDefaultD, false},
    {AdTransition::PauseTo, "iad_pause", "Interstitial_PauseTo", ServiceTexts::kDefaultA, true},
    {AdTransition::GameWinTo, "iad_game_win", "Interstitial_GameWinTo", ServiceTexts::kDefaultD, false},
    {AdTransition::GameFailTo, "iad_game_fail", "Interstitial_GameFailTo", ServiceTexts::kDefaultE, false},
    {AdTransition::Play2Win, "iad_play_win", "Interstitial_Play2Win", ServiceTexts::kDefaultA, true},
    {AdTransition::Play2Fail, "iad_play_fail", "Interstitial_Play2Fail", ServiceTexts::kDefaultD, false},
    {AdTransition::Garage2Home, "iad_garage_home", "Interstitial_Garage2Home", ServiceTexts::kDefaultD, false},
    {AdTransition::Home2Garage, "iad_home_garage", "Interstitial_Home2Garage", ServiceTexts::kDefaultD, false},
    {AdTransition::Garage2Modes, "iad_garage_modes", "Interstitial_Garage2Modes", ServiceTexts::kDefaultD, false},
    {AdTransition::Modes2Garage, "iad_modes_garage", "Interstitial_Modes2Garage", ServiceTexts::kDefaultD, false},
    {AdTransition::Home2Modes, "iad_home_modes", "Interstitial_Home2Modes", ServiceTexts::kDefaultD, false},
    {AdTransition::Modes2Home, "iad_modes_home", "Interstitial_Modes2Home", ServiceTexts::kDefaultD, false},
    {AdTransition::Modes2Levels, "iad_modes_levels", "Interstitial_Modes2Levels", ServiceTexts::kDefaultD, false},
    {AdTransition::Levels2Modes, "iad_levels_modes", "Interstitial_Levels2Modes", ServiceTexts::kDefaultD, false},
    {AdTransition::Modes2Track, "iad_modes_track", "Interstitial_Modes2Track", ServiceTexts::kDefaultD, false},
    {AdTransition::Track2Modes, "iad_track_modes", "Interstitial_Track2Modes", ServiceTexts::kDefaultD, false},
    {AdTransition::MenuScene2Game, "iad_menu_game", "Interstitial_MenuScene2Game", ServiceTexts::kDefaultD, false},
};

// The slot of a counted transition in kCountedRows; -1 for None, Splash2Home and any other value.
inline constexpr int SlotOf(AdTransition t) {
    const int i = static_cast<int>(t) - static_cast<int>(AdTransition::Home2Settings);
    return i >= 0 && i < kCounted ? i : -1;
}

// The counted transitions' switches before the first application, in slot order.
inline constexpr std::array<bool, kCounted> SwitchesBefore() {
    std::array<bool, kCounted> switches{};
    for (int i = 0; i < kCounted; ++i) switches[static_cast<std::size_t>(i)] = kCountedRows[i].switchBefore;
    return switches;
}

}  // namespace game::AdTransitionTable
