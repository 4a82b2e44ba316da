#pragma once
// Every call the game makes of a service stand-in, and every answer a stand-in gives, in order:
// what tests read back. One entry names its service ("ads", "consent", "appAnalytics",
// "gameAnalytics", "remoteConfig", "messaging", "permission"), the call or answer, and its
// arguments as text.
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

struct ServiceCall {
    std::string service;
    std::string call;
    std::string detail;
    // When it happened, on the unscaled clock.
    double at = 0.0;
    bool operator==(const ServiceCall& other) const {
        return service == other.service && call == other.call && detail == other.detail;
    }
};

class CallRecord {
public:
    static void Add(std::string_view service, std::string_view call, std::string detail = {});
    static const std::vector<ServiceCall>& All();
    // The entries of one service, in order.
    static std::vector<ServiceCall> Of(std::string_view service);
    // "call detail" of each entry of one service (the detail left out when empty): short to
    // compare in a test.
    static std::vector<std::string> Lines(std::string_view service);
    static int Count(std::string_view service, std::string_view call);
    static void Clear();
};

}  // namespace engine::sdk
