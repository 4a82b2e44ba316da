/*
 * Handle sorts each SDL event by type, translates it and queues it on Input; what is not a
 * keyboard or mouse event listed there goes to the controllers, whose answer it returns. Mouse
 * positions pass through ToPixels, which depends on the sizes last given to SetWindowSize, so
 * those must be set again whenever the window or its drawable changes size.
 */
#include "engine/backend/SdlInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Searched front to back by TranslateKey for keys that its range checks do not cover. Keypad Enter
// becomes Return, so the two cannot be told apart afterwards.
constexpr KeyPair kKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},         {SDLK_DOWN, KeyCode::DownArrow},       {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},     {SDLK_INSERT, KeyCode::Insert},        {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},            {SDLK_PAGEUP, KeyCode::PageUp},        {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},  {SDLK_LSHIFT, KeyCode::LeftShift},     {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},  {SDLK_RALT, KeyCode::RightAlt},        {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_AC_BACK, KeyCode::Back},       {SDLK_KP_ENTER, KeyCode::Return},
};

}  // namespace

// Sizes are kept at 1 or more because ToPixels divides by the window's.
void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

// With an 800 × 600 window on a 1600 × 1200 drawable, (100, 50) becomes (200, 1200 − 100) = (200,
// 1100).
Vector2 SdlInput::ToPixels(int x, int y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    // SDL counts from the top-left corner; Input from the bottom-left.
    return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
}

KeyCode SdlInput::TranslateKey(SDL_Keycode key) {
    // Letters, digits and the ASCII control keys share their codes.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE ||
        key == SDLK_RETURN || key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_DELETE)
        return static_cast<KeyCode>(key);
    // This relies on KeyCode numbering F1 to F12 in a row, as SDL does: F5 becomes KeyCode::F1 +
    // 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    for (const KeyPair& p : kKeys)
        if (p.sdl == key) return p.key;
    return KeyCode::None;
}

// SDL numbers the middle button 2 and the right one 3, so merely subtracting 1 would swap them.
int SdlInput::TranslateMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key count as handled but queue nothing.
            if (e.key.repeat != 0) return true;
            const bool down = e.type == SDL_KEYDOWN;
            const KeyCode key = TranslateKey(e.key.keysym.sym);
            if (key != KeyCode::None) Input::QueueKey(key, down);
            // Press and release are both doubled, so Back does not stay down after Escape is let
            // go.
            if (key == KeyCode::Escape) Input::QueueKey(KeyCode::Back, down);
            return true;
        }
        case SDL_MOUSEMOTION:
            Input::QueueMouseMove(ToPixels(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = TranslateMouseButton(e.button.button);
            // Extra buttons, such as side buttons, are consumed without moving the pointer.
            if (button < 0) return true;
            // The press happens where the button is, even when no motion event came first.
            Input::QueueMouseMove(ToPixels(e.button.x, e.button.y));
            Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // Flipped wheels report their notches the other way round.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::QueueMouseScroll({static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            return true;
        }
        default:
            return controllers_.Handle(e);
    }
}

}  // namespace engine
