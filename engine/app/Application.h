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
    static constexpr const char* kDefaultIdentifier = "games.overtake.ride";
    static constexpr const char* kDefaultVersion = "0.1.0";
    static constexpr const char* kDefaultPlatform = "Linux";
#ifdef NDEBUG
    static constexpr bool kIsDebugBuild = false;
#else
    static constexpr bool kIsDebugBuild = true;
#endif
    // Reverse-domain identifier of the application (the store page link ends with it).
    static inline std::string identifier = kDefaultIdentifier;
    static inline std::string version = kDefaultVersion;
    static inline std::string platform = kDefaultPlatform;
    static inline bool isDebugBuild = kIsDebugBuild;
    // Frames per second the desktop driver aims for; -1 means as fast as possible.
    static inline int targetFrameRate = -1;
    // Screen sleep time-out (SleepTimeout values or seconds).
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    // The data directory of this run, once the executable has taken it; empty when the run has
    // none (tests set their own), and then nothing is kept in files.
    static inline std::string persistentDataPath;

    // System memory in MB: read from the device once, unless a value was set (tests, flags).
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes) { memoryOverride_ = megabytes; }

    // Opening a link: recorded, and handed to the desktop's opener when one is installed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedUrls() { return openedUrls_; }
    static inline void (*urlOpener)(const std::string&) = nullptr;

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    // Every fact above back to its start-up value (tests, restarts).
    static void Reset();

private:
    static inline int memoryOverride_ = -1;
    static inline std::vector<std::string> openedUrls_;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
