#pragma once
// One analytics event as a JSON line: its kind, when it was sent (unscaled seconds of the run
// and the wall clock) and its fields, appended to a file of the services' folder.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk {

class EventLines {
public:
    using Value = std::variant<std::string, long long, double, std::vector<std::string>>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    // `parameters`, when given, go into a nested object "parameters".
    static void Write(const char* fileName, std::string_view kind, const Fields& fields,
                      const Fields* parameters = nullptr);
    // The line Write would add.
    static std::string Line(std::string_view kind, const Fields& fields, const Fields* parameters = nullptr);
};

}  // namespace engine::sdk
