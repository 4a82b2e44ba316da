#pragma once
// A short message shown for one second over whatever is on screen (such as the notice that no
// advertisement is available). The on-screen panel comes with the ride's and the menus' scenes;
// until one registers, the message is written to the log so it is not lost.
#include <string>
#include <string_view>

namespace game {

class ToastManager {
public:
    static void ShowToast(std::string_view text);
    // The last message shown (tests, diagnostics).
    static const std::string& lastToast();
    static void ResetToClassDefaults();
};

}  // namespace game
