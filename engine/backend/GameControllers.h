#pragma once
// Game controllers through SDL's game-controller API and its mapping database: controllers
// plugged in or out while the game runs are opened and closed as their events arrive, and their
// sticks, triggers and buttons feed Input's named axes and buttons under the names in
// engine/input/ControllerNames.h.
#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "engine/input/ControllerNames.h"

namespace engine {

class GameControllers {
public:
    static constexpr float kDeadZone = ControllerNames::kDeadZone;
    static constexpr const char* kMappingFileVariable = "OVERTAKE_CONTROLLER_DB";

    GameControllers() = default;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;
    ~GameControllers();

    // Adds mappings from a file of SDL's controller database format; returns how many, or -1.
    static int LoadMappings(const std::string& path);
    // Loads the file named by $OVERTAKE_CONTROLLER_DB, when set.
    static void LoadMappingsFromEnvironment();

    // Handles controller events (added, removed, axis, button); true when it was one.
    bool Handle(const SDL_Event& event);
    int count() const { return static_cast<int>(open_.size()); }
    void CloseAll();

    static const char* AxisName(int sdlAxis);
    static const char* ButtonName(int sdlButton);
    // -1..1 from SDL's axis value, with the dead zone; triggers 0..1.
    static float AxisValue(int sdlAxis, Sint16 raw);

private:
    void Removed(SDL_JoystickID id);
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace engine
