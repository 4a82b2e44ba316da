/*
 * Runs the game in an SDL window with an OpenGL 3.3 core context, and owns the renderer, the input
 * and, if wanted, the sound device. A frame goes through BeginFrame for events, FrameTime for the
 * step and EndFrame to draw, show and pace; FrameTime must come before EndFrame, whose deadline
 * counts from the time it stores. Offscreen, the window is hidden, there is no sound, the step is
 * fixed and a GL fence replaces the pacing.
 */
#include "engine/backend/DesktopDriver.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/backend/AudioPlayback.h"
#include "engine/backend/ForwardRenderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/backend/GameControllers.h"
#include "engine/backend/SdlInput.h"
#include "engine/render/ScreenDrawList.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
// GCC tells of the sanitizer by a macro, Clang by __has_feature; both end in the same switch.
#define OVERTAKE_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#define OVERTAKE_LSAN 1
#endif
#endif

namespace engine {

namespace {
// Allows one driver at a time; set once SDL has started, cleared by the destructor.
bool driverOpen = false;

// The GL driver keeps allocations of its own until its modules are unloaded, after which the
// leak checker can no longer see who held them; they are not ours to free. In sanitizer builds
// the driver's modules stay loaded to the end (and start-up allocations are not tracked).
struct [[maybe_unused]] DriverAllocations {
#ifdef OVERTAKE_LSAN
    // Tied to scope so that each return out of Open turns tracking on again.
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};

// Walks the loaded modules and reopens the graphics ones by name. RTLD_NOLOAD keeps this from
// loading anything new, and RTLD_NODELETE makes a later unload leave the module in place. It has
// to run before the context is destroyed.
void KeepGlModulesLoaded() {
#ifdef OVERTAKE_LSAN
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            for (const char* part : {"dri", "mesa", "LLVM", "gallium", "glapi", "EGL", "GLX"})
                if (name.find(part) != std::string::npos) {
                    dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            // Zero tells the walk to go on to the next module.
            return 0;
        },
        nullptr);
#endif
}
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
}  // namespace

// On failure returns null with the reason in error. Once the driver object exists, an early return
// destroys it, and the destructor undoes whatever had been set up by then.
std::unique_ptr<DesktopDriver> DesktopDriver::Open(const DesktopOptions& options, std::string& error) {
    if (driverOpen) {
        error = "a desktop driver is open already";
        return nullptr;
    }
    [[maybe_unused]] const DriverAllocations quiet;
    // Must precede SDL's start, which reads it. The final 0 keeps a driver already chosen in the
    // environment.
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Leaves interrupt and terminate signals to the process, where SDL would turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<DesktopDriver> d(new DesktopDriver());
    driverOpen = true;
    d->options_ = options;
    // The attributes apply to windows and contexts made afterwards, so they come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, options.width), std::max(1, options.height), flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    d->window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    d->context_ = context;
    // The version is ten times the major number plus the minor: 3.3 is 33, and 31 is reported as
    // 3.1.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, this display offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return nullptr;
    }
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* versionName = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    d->glRenderer_ = rendererName ? rendererName : "?";
    d->glVersion_ = versionName ? versionName : "?";
    if (!options.offscreen) SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    d->renderer_ = std::make_unique<ForwardRenderer>();
    if (!d->renderer_->Init(error)) {
        error = "the renderer could not start: " + error;
        return nullptr;
    }
    // Needed before UpdateSize, which hands the sizes to the input.
    d->input_ = std::make_unique<SdlInput>();
    GameControllers::LoadMappingsFromEnvironment();
    d->UpdateSize();
    // A missing sound device is no failure; soundOpen_ just tells the destructor whether there is
    // one to close.
    if (options.sound && !options.offscreen) {
        d->soundOpen_ = AudioPlayback::OpenDevice();
        if (!d->soundOpen_) Log::Warning("No sound device: the game runs silent");
    }
    Log::Info("Desktop: " + d->glRenderer_ + ", OpenGL " + d->glVersion_ + ", " + std::to_string(d->drawableWidth_) +
              "x" + std::to_string(d->drawableHeight_));
    return d;
}

// Takes things down in reverse dependence: the fence and the renderer's objects need the context,
// the context needs the window, and both need SDL. The null checks cover a driver that was only
// partly opened.
DesktopDriver::~DesktopDriver() {
    KeepGlModulesLoaded();
    if (soundOpen_) AudioPlayback::Close();
    input_.reset();
    if (lastFrame_ != nullptr) glDeleteSync(static_cast<GLsync>(lastFrame_));
    renderer_.reset();  // its GL objects go while the context is current
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_ != nullptr) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(kSubsystems);
    driverOpen = false;
}

// Window and drawable sizes differ on high-density displays: a 1280 x 720 window may have 2560 x
// 1440 pixels. Rendering and the draw list use pixels; the input gets both. A size of zero becomes
// 1.
void DesktopDriver::UpdateSize() {
    auto* window = static_cast<SDL_Window*>(window_);
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    drawableWidth_ = std::max(1, dw);
    drawableHeight_ = std::max(1, dh);
    input_->SetWindowSize(w, h, drawableWidth_, drawableHeight_);
    ScreenDrawList::screenWidth = drawableWidth_;
    ScreenDrawList::screenHeight = drawableHeight_;
}

// Returns true when the event was dealt with here; callers pass the rest to the input. Window
// events count as dealt with even when nothing is done for them.
bool DesktopDriver::HandleWindowEvent(const void* event) {
    const auto& e = *static_cast<const SDL_Event*>(event);
    if (e.type == SDL_QUIT) {
        closed_ = true;
        return true;
    }
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: break;
    }
    return true;
}

// Blocks on events instead of polling, so a minimised game uses next to no processor time. Ends
// when the window is back or closed, or when waiting fails; false means closed.
bool DesktopDriver::WaitWhileMinimised() {
    Engine::SetApplicationPaused(true);
    SDL_Event e;
    while (minimised_ && !closed_ && SDL_WaitEvent(&e) != 0) {
        if (!HandleWindowEvent(&e)) input_->Handle(e);
    }
    Engine::SetApplicationPaused(false);
    // The time spent minimised is not one long frame.
    lastFrameStart_ = 0;
    return !closed_;
}

// Empties the event queue before the frame; false tells the caller to stop.
bool DesktopDriver::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (!HandleWindowEvent(&e)) input_->Handle(e);
    }
    if (minimised_ && !closed_ && !WaitWhileMinimised()) return false;
    return !closed_;
}

// Returns the time since the last call. The first frame, the one after being minimised and all
// offscreen frames get the nominal step instead: 1/30 s at a target of 30, or 1/60 s with no
// target. Offscreen runs thus do not depend on the machine's speed.
float DesktopDriver::FrameTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    float dt = Application::targetFrameRate > 0 ? 1.0f / static_cast<float>(Application::targetFrameRate) : 1.0f / 60.0f;
    if (lastFrameStart_ != 0 && !options_.offscreen) dt = static_cast<float>(static_cast<double>(now - lastFrameStart_) / frequency);
    lastFrameStart_ = now;
    frameStart_ = now;
    return dt;
}

void DesktopDriver::Draw() { renderer_->Render(drawableWidth_, drawableHeight_); }

void DesktopDriver::Finish() const { glFinish(); }

void DesktopDriver::WaitForLastFrame() {
    // Nothing offscreen waits for a display: without this the GL would queue frame after frame,
    // and their memory with them. Waiting for the frame before this one keeps one in flight.
    if (lastFrame_ != nullptr) {
        auto* fence = static_cast<GLsync>(lastFrame_);
        // The flush sends a fence still waiting in the command queue to the GPU; without it, a
        // wait with no time limit might never end.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(fence);
    }
    lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

std::vector<std::uint8_t> DesktopDriver::ReadPixels() const {
    glFinish();
    return ForwardRenderer::ReadPixels(drawableWidth_, drawableHeight_);
}

bool DesktopDriver::SaveScreenshot(const std::string& path) const {
    return Screenshot::WritePng(path, drawableWidth_, drawableHeight_, ReadPixels());
}

void DesktopDriver::EndFrame() {
    Draw();
    // Taken before the swap, after which the back buffer's content is undefined. Clearing the path
    // makes each request yield one picture.
    if (!screenshotPath_.empty()) {
        screenshotWritten_ = SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
    if (options_.offscreen) WaitForLastFrame();
    if (options_.offscreen || Application::targetFrameRate <= 0) return;
    // Pacing: sleep most of the rest of the frame, then spin the last millisecond.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // In counter ticks: at 60 frames a second and a billion ticks a second, 16,666,666. Counting
    // from frameStart_ includes the game's own work in the budget.
    const auto budget = static_cast<std::uint64_t>(frequency / static_cast<double>(Application::targetFrameRate));
    const std::uint64_t deadline = frameStart_ + budget;
    for (;;) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // A late frame leaves here at once, which also keeps the unsigned subtraction below from
        // wrapping.
        if (now >= deadline) break;
        const double left = static_cast<double>(deadline - now) / frequency;
        // With 10 ms left it sleeps about 9, since a sleep may overrun; at 2 ms or less it spins.
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
}

}  // namespace engine
