/*
 * Turns advertisement values into text: a format's short name, and one-line forms of an error and
 * a response.
 */
#include "engine/sdk/AdTypes.h"

namespace engine::sdk {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "appOpen";
    }
    return "banner";
}

std::string AdError::ToString() const {
    // Code 3, domain "ads" and message "no fill" give "code 3 (ads): no fill".
    return "code " + std::to_string(code) + " (" + domain + "): " + message;
}

std::string ResponseInfo::ToString() const { return "response " + responseId + " from " + adapterClassName; }

}  // namespace engine::sdk
