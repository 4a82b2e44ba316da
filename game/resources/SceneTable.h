#pragma once
// The game's scenes in build order: the first scene, the eight ride scenes (each location by day
// and by night; noon and evening share the day scene), the menu scene at index 3 and the
// loading scene after the rides. Scene names come from SceneNames (a ride scene's name is built
// by Utility::RideSceneName from its location and light).
#include "game/resources/GameTypes.h"

namespace game::SceneTable {

inline constexpr int kFirstSceneIndex = 0;
// The menu scene is the scene at build index 3: the settings screen and the services ask for it
// by that number.
inline constexpr int kMenuSceneIndex = 3;
inline constexpr int kLoadingSceneIndex = 10;

struct RideSceneRow {
    Location location;
    bool night;
    int buildIndex;
};

inline constexpr RideSceneRow kRideScenes[] = {
    {Location::Highway, false, 1}, {Location::Highway, true, 2},
    {Location::Desert, false, 4},  {Location::Desert, true, 5},
    {Location::City, false, 6},    {Location::City, true, 7},
    {Location::Snow, false, 8},    {Location::Snow, true, 9},
};

}  // namespace game::SceneTable
