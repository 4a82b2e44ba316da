#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Subscription {
    int id;
    Log::Handler handler;
};
std::vector<Subscription>& Subscriptions() {
    static std::vector<Subscription> subs;
    return subs;
}
int nextId = 1;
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

void Log::Message(LogType type, std::string_view text) {
    if (!Passes(type)) return;
    const std::string message(text);
    if (echoToStderr && (type == LogType::Exception || static_cast<int>(type) <= static_cast<int>(echoLevel))) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    }
    // Copy, so a handler may change the subscriptions while we deliver.
    const std::vector<Subscription> snapshot = Subscriptions();
    static const std::string noTrace;
    for (const auto& sub : snapshot) {
        if (sub.handler) sub.handler(message, noTrace, type);
    }
}

int Log::Subscribe(Handler handler) {
    const int id = nextId++;
    Subscriptions().push_back({id, std::move(handler)});
    return id;
}

void Log::Unsubscribe(int id) {
    auto& subs = Subscriptions();
    std::erase_if(subs, [id](const Subscription& s) { return s.id == id; });
}

void Log::Reset() {
    Subscriptions().clear();
    filterLogType = LogType::Log;
    echoLevel = LogType::Warning;
    echoToStderr = true;
}

}  // namespace engine
