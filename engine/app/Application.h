#pragma once
// Facts about the application and the device it runs on.
#include <string>
#include <vector>

namespace engine {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Application {
public:
    // Reverse-domain identifier of the application (the store page link ends with it).
    static inline std::string identifier = "games.overtake.ride";
    static inline std::string version = "0.1.0";
    static inline std::string platform = "Linux";
    static inline bool isDebugBuild =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    // Frames per second the desktop driver aims for; -1 means as fast as possible.
    static inline int targetFrameRate = -1;
    // Screen sleep time-out (SleepTimeout values or seconds).
    static inline int sleepTimeout = SleepTimeout::SystemSetting;

    // System memory in MB: read from the device once, unless a value was set (tests, flags).
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes) { memoryOverride_ = megabytes; }

    // Opening a link: recorded, and handed to the desktop's opener when one is installed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls() { return openedUrls_; }
    static inline void (*urlOpener)(const std::string&) = nullptr;

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    static void Reset();

private:
    static inline int memoryOverride_ = -1;
    static inline std::vector<std::string> openedUrls_;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
