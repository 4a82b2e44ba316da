#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Subscription {
    int id;
    Log::Handler handler;
};
// Messages may come from worker threads (HTTP); the list is guarded, handlers run unlocked.
// Never freed, so that objects torn down at exit may still log or unsubscribe.
std::mutex& SubscriptionMutex() {
    static auto* m = new std::mutex();
    return *m;
}
std::vector<Subscription>& Subscriptions() {
    static auto* subs = new std::vector<Subscription>();
    return *subs;
}
int nextId = 1;

bool StillSubscribed(int id) {
    std::lock_guard<std::mutex> lock(SubscriptionMutex());
    for (const auto& s : Subscriptions())
        if (s.id == id) return true;
    return false;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
        case LogType::Exception: return "exception";
    }
    return "?";
}

bool Log::Passes(LogType type) {
    return type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(filterLogType);
}

std::string Log::StackTraceOf(const LogSite& where) {
    const std::string_view path = where.file;
    const std::size_t slash = path.find_last_of('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return "at " + std::string(file) + ":" + std::to_string(where.line) + " in " + where.function;
}

void Log::Message(LogType type, std::string_view text, LogSite where) {
    if (!Passes(type)) return;
    const std::string message(text);
    if (echoToStderr && (type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(echoLevel))) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    }
    // Deliver from a copy, so a handler may change the subscriptions; one that was removed
    // meanwhile is skipped (its owner may be gone), one that was added hears the next message.
    std::vector<Subscription> snapshot;
    {
        std::lock_guard<std::mutex> lock(SubscriptionMutex());
        snapshot = Subscriptions();
    }
    if (snapshot.empty()) return;
    const std::string trace = StackTraceOf(where);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const auto& sub = snapshot[i];
        if (!sub.handler) continue;
        if (!StillSubscribed(sub.id)) continue;
        sub.handler(message, trace, type);
    }
}

int Log::Subscribe(Handler handler) {
    std::lock_guard<std::mutex> lock(SubscriptionMutex());
    const int id = nextId++;
    Subscriptions().push_back({id, std::move(handler)});
    return id;
}

void Log::Unsubscribe(int id) {
    std::lock_guard<std::mutex> lock(SubscriptionMutex());
    std::erase_if(Subscriptions(), [id](const Subscription& s) { return s.id == id; });
}

void Log::Reset() {
    {
        std::lock_guard<std::mutex> lock(SubscriptionMutex());
        Subscriptions().clear();
    }
    filterLogType = LogType::Log;
    echoLevel = LogType::Warning;
    echoToStderr = true;
}

}  // namespace engine
