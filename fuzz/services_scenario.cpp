// Feeds arbitrary bytes to the services' scenario file reader, as a player's hand-written file
// can hold them. It must never crash, and a file it accepts must write out as a file that reads
// back as the same scenario.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sdk/ScenarioFile.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto scenario = engine::sdk::ScenarioFile::Parse(input, error);
    if (!scenario) {
        Check(!error.empty());
        return 0;
    }
    const std::string written = engine::sdk::ScenarioFile::Write(*scenario);
    std::string again;
    const auto back = engine::sdk::ScenarioFile::Parse(written, again);
    Check(back.has_value());
    Check(*back == *scenario);
    return 0;
}
