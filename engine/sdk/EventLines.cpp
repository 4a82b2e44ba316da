/*
 * Builds a JSON object for one event, in insertion order with kind and times first, and hands its
 * text to ServiceStore to append.
 */
#include "engine/sdk/EventLines.h"

#include <nlohmann/json.hpp>

#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "engine/sdk/ServiceStore.h"

namespace engine::sdk {

namespace {
void Put(nlohmann::ordered_json& into, const EventLines::Fields& fields) {
    for (const auto& field : fields) {
        const std::string& name = field.first;
        // Writes the value in its own JSON type. A repeated name overwrites the earlier value, and
        // that includes "kind", "at" and "time".
        std::visit([&into, &name](const auto& v) { into[name] = v; }, field.second);
    }
}
}  // namespace

std::string EventLines::Line(std::string_view kind, const Fields& fields, const Fields* parameters) {
    nlohmann::ordered_json line;
    line["kind"] = std::string(kind);
    line["at"] = Time::realtimeAsDouble;
    line["time"] = Clock::UtcNow().ToUnixSeconds();
    Put(line, fields);
    if (parameters != nullptr) {
        // Made an object explicitly: with no parameters it prints {} where a default value would
        // print null.
        nlohmann::ordered_json nested = nlohmann::ordered_json::object();
        Put(nested, *parameters);
        line["parameters"] = std::move(nested);
    }
    // Indent -1 keeps the event on one line, and invalid UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EventLines::Write(const char* fileName, std::string_view kind, const Fields& fields, const Fields* parameters) {
    ServiceStore::AppendLine(fileName, Line(kind, fields, parameters));
}

}  // namespace engine::sdk
