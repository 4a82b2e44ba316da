/*
 * Turns SDL controller events into queued Input changes. Handle opens an added device and keeps
 * its handle in open_ under the instance ID; axis and button events count only while their ID is
 * there. AxisName and ButtonName translate SDL's numbers, and AxisValue shapes a reading before it
 * is queued.
 */
#include "engine/backend/GameControllers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/ControllerNames.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// SDL's enum values index these tables directly, so the order of the names matters; the asserts
// below check only their number.
constexpr const auto& kAxisNames = ControllerNames::kAxes;
constexpr const auto& kButtonNames = ControllerNames::kButtons;
static_assert(kAxisNames.size() == SDL_CONTROLLER_AXIS_MAX, "one name for each of SDL's controller axes");
static_assert(kButtonNames.size() == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, "SDL's controller buttons up to the d-pad");
constexpr int kButtonCount = static_cast<int>(kButtonNames.size());

}  // namespace

// Closing goes through SDL, so this must run before SDL shuts down unless CloseAll has already
// emptied the map.
GameControllers::~GameControllers() { CloseAll(); }

int GameControllers::LoadMappings(const std::string& path) {
    const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    if (added < 0) Log::Warning("Cannot read controller mappings from '" + path + "': " + SDL_GetError());
    return added;
}

void GameControllers::LoadMappingsFromEnvironment() {
    if (const char* path = std::getenv(kMappingFileVariable); path != nullptr && *path != '\0') LoadMappings(path);
}

const char* GameControllers::AxisName(int axis) {
    return axis >= 0 && axis < SDL_CONTROLLER_AXIS_MAX ? kAxisNames[axis] : nullptr;
}

const char* GameControllers::ButtonName(int button) {
    return button >= 0 && button < kButtonCount ? kButtonNames[button] : nullptr;
}

float GameControllers::AxisValue(int axis, Sint16 raw) {
    // Sint16 reaches -32768, which divides to slightly below -1, hence the clamp.
    float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        v = std::max(0.0f, v);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) {
        v = -v;  // SDL's y grows downwards
    }
    const float magnitude = std::fabs(v);
    if (magnitude < kDeadZone) return 0.0f;
    // Stretches what lies beyond the dead zone over 0..1, so the value grows from 0 at the edge
    // instead of jumping. With a dead zone of 0.2, for example, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5;
    // copysign restores the direction.
    return std::copysign((magnitude - kDeadZone) / (1.0f - kDeadZone), v);
}

// Nothing here records which inputs were held, so the release goes to all names. An ID that is not
// open queues nothing.
void GameControllers::Removed(SDL_JoystickID id) {
    auto it = open_.find(id);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    // What the controller held lets go.
    for (const char* axis : kAxisNames) Input::QueueAxis(axis, 0.0f);
    for (const char* button : kButtonNames) Input::QueueButton(button, false);
    Input::QueueControllerConnected(!open_.empty());
}

bool GameControllers::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // In this event `which` is a device index, while the other events carry the instance
            // ID, so the map's key is asked of the opened device.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (gc == nullptr) {
                Log::Warning(std::string("A game controller was plugged in but cannot be opened: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
            if (open_.contains(id)) {
                SDL_GameControllerClose(gc);  // opened twice: SDL counts references
            } else {
                open_[id] = gc;
                Log::Info(std::string("Game controller connected: ") + (SDL_GameControllerName(gc) ? SDL_GameControllerName(gc) : "?"));
            }
            Input::QueueControllerConnected(true);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (!open_.contains(e.caxis.which)) return true;
            if (const char* name = AxisName(e.caxis.axis)) Input::QueueAxis(name, AxisValue(e.caxis.axis, e.caxis.value));
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!open_.contains(e.cbutton.which)) return true;
            // Buttons past the d-pad have no name and are consumed without queuing anything.
            if (const char* name = ButtonName(e.cbutton.button)) Input::QueueButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

void GameControllers::CloseAll() {
    for (auto& [id, gc] : open_) SDL_GameControllerClose(gc);
    open_.clear();
}

}  // namespace engine
