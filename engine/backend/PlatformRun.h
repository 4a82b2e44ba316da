#pragma once
// How the executable runs the game once its first scene is loaded: headless, in a window, or
// offscreen for a screenshot. main() fills the options and calls Run.
//   headless         no video and no sound at all; `frames` frames (120 when not given)
//   windowed         when not headless and a display exists: until the window is closed (or
//                    `frames` frames when given); when no window can be opened, a note on
//                    stderr and the headless run instead. Its frames never wait for HTTP
//                    responses (HttpClient::Delivery::WhenReady); the other runs' do.
//   screenshot       offscreen (SDL's offscreen video driver and Mesa, no display needed):
//                    `frames` frames (120 when not given), then the last one written as PNG
// An input script, when given, feeds the run's input in every mode. `afterFrame`, when given, is
// called after every frame; false from it ends the run there (a screenshot run then draws one
// frame more, which it writes; one whose window closed writes none and says so).
#include <functional>
#include <string>

namespace engine {

struct RunOptions {
    bool headless = false;
    int frames = 0;  // 0: not given
    std::string screenshotPath;
    std::string inputScriptPath;
    int width = 1280;
    int height = 720;
    std::function<bool()> afterFrame;
};

struct RunOutcome {
    bool ok = false;        // false: the run could not start or its screenshot was not written
    int framesRun = 0;
    bool windowed = false;  // a window (or offscreen surface) was used
    std::string error;
};

class PlatformRun {
public:
    static constexpr int kDefaultHeadlessFrames = 120;
    static RunOutcome Run(const RunOptions& options);
    // Whether a display to open a window on is there ($DISPLAY or $WAYLAND_DISPLAY).
    static bool DisplayAvailable();
};

}  // namespace engine
