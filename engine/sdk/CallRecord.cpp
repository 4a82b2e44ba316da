/*
 * Appends service calls and answers to one list for the whole process and reads them back by
 * filtering it in order. Nothing is removed until Clear.
 */
#include "engine/sdk/CallRecord.h"

#include "engine/core/Time.h"

namespace engine::sdk {

namespace {
std::vector<ServiceCall>& Calls() {
    static std::vector<ServiceCall> calls;
    return calls;
}
}  // namespace

void CallRecord::Add(std::string_view service, std::string_view call, std::string detail) {
    // The views are copied into strings, so the caller's text need not outlive the call.
    Calls().push_back({std::string(service), std::string(call), std::move(detail), Time::realtimeAsDouble});
}

// Refers to the live list: a later Add may move the entries, and Clear removes them.
const std::vector<ServiceCall>& CallRecord::All() { return Calls(); }

std::vector<ServiceCall> CallRecord::Of(std::string_view service) {
    std::vector<ServiceCall> out;
    for (const ServiceCall& c : Calls())
        if (c.service == service) out.push_back(c);
    return out;
}

std::vector<std::string> CallRecord::Lines(std::string_view service) {
    std::vector<std::string> out;
    // Call "load" with detail "banner x" reads "load banner x".
    for (const ServiceCall& c : Calls())
        if (c.service == service) out.push_back(c.detail.empty() ? c.call : c.call + " " + c.detail);
    return out;
}

int CallRecord::Count(std::string_view service, std::string_view call) {
    int n = 0;
    for (const ServiceCall& c : Calls()) n += c.service == service && c.call == call ? 1 : 0;
    return n;
}

void CallRecord::Clear() { Calls().clear(); }

}  // namespace engine::sdk
