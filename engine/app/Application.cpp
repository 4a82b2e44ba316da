/*
 * Detects system memory, records opened links and restores the application's start-up state.
 */
#include "engine/app/Application.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
int ReadMemoryMb() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kb = 0;
    std::string unit;
    // Stops at the first line without a name, number and unit; 8388608 kB gives 8192 MB.
    while (meminfo >> key >> kb >> unit) {
        if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    }
    return 4096;
}
}  // namespace

int Application::systemMemorySize() {
    if (memoryOverride_ >= 0) return memoryOverride_;
    // Detected once per process, so Reset drops an override but not this value.
    static const int detected = ReadMemoryMb();
    return detected;
}

void Application::OpenURL(const std::string& url) {
    // Recorded even when no opener is installed.
    openedUrls_.push_back(url);
    Log::Info("Open link: " + url);
    if (urlOpener) urlOpener(url);
}

void Application::Reset() {
    identifier = kDefaultIdentifier;
    version = kDefaultVersion;
    platform = kDefaultPlatform;
    isDebugBuild = kIsDebugBuild;
    targetFrameRate = -1;
    persistentDataPath.clear();
    sleepTimeout = SleepTimeout::SystemSetting;
    memoryOverride_ = -1;
    openedUrls_.clear();
    quitRequested_ = false;
    urlOpener = nullptr;
}

}  // namespace engine
