#pragma once
// Scenario files (`--services FILE`): a JSON object whose members set a ServiceScenario's
// fields, each by the name it has there (README.md lists them). A file that cannot be read, is
// not JSON, or has a member that is unknown, of the wrong type, a negative time or a name that
// is none of the choices is refused whole, with the member's path named ("ads.formats.rewarded
// .loadDelay"). Write gives the file of a scenario, which reads back as the same scenario.
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/ServiceScenario.h"

namespace engine::sdk {

class ScenarioFile {
public:
    // Scenario files are small; a larger one is refused before it is parsed.
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    static std::optional<ServiceScenario> Load(const std::string& path, std::string& error);
    static std::optional<ServiceScenario> Parse(std::string_view text, std::string& error);
    static std::string Write(const ServiceScenario& scenario);

    // "YYYY-MM-DDTHH:MM:SS" as read on a clock `utcOffsetMinutes` ahead of UTC, to Unix seconds.
    static std::optional<double> ParseLocalTime(std::string_view text, int utcOffsetMinutes);
    static std::string FormatLocalTime(double unixSeconds, int utcOffsetMinutes);
};

}  // namespace engine::sdk
