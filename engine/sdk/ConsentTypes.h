#pragma once
// What the consent calls take and answer.
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class DebugGeography { Disabled = 0, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

// Unknown: no update has answered yet and no earlier answer is kept.
enum class ConsentStatus { Unknown = 0, NotRequired, Required, Obtained };

struct FormError {
    int errorCode = 0;
    std::string message;
};

// A completion's error: nothing when there was none.
using ConsentCompletion = std::optional<FormError>;

}  // namespace engine::sdk
