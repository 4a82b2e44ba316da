#pragma once
// Turns SDL's keyboard, mouse and controller events into Input's queued events, as the
// desktop window receives them. Mouse positions become pixels of the drawable area with the
// origin at the bottom-left; the left button is also touch 0 (Input::simulateTouchWithMouse).
// Escape also presses the back key. Key repeats are not presses. Wheel notches are queued as
// they come.
#include <SDL2/SDL.h>

#include "engine/backend/GameControllers.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class SdlInput {
public:
    // The window's size in window coordinates and its drawable's in pixels (they differ on
    // high-density screens).
    void SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Queues what the event means for Input; true when it was an input event.
    bool Handle(const SDL_Event& event);

    // KeyCode::None for keys the game does not know.
    static KeyCode TranslateKey(SDL_Keycode key);
    // Mouse button index (0 left, 1 right, 2 middle), or -1.
    static int TranslateMouseButton(Uint8 button);

    GameControllers& controllers() { return controllers_; }

private:
    Vector2 ToPixels(int x, int y) const;
    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    GameControllers controllers_;
};

}  // namespace engine
