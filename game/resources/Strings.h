#pragma once
// Every text the game stores or shows: save keys, scene names, tags and user-visible words.
namespace game::Strings {

inline constexpr const char* kGameTitle = "Overtake";
// The title as the title screens set it.
inline constexpr const char* kGameTitleCaps = "OVERTAKE";

}  // namespace game::Strings
