#pragma once
// The values the advertisement service passes around: formats, requests, errors, paid values,
// rewards, banner sizes and positions, and the initialisation status of its adapters.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class AdFormat { Banner = 0, Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 4;
// "banner", "interstitial", "rewarded", "appOpen" (scenario and record names).
std::string_view AdFormatName(AdFormat format);

// A new request for one advertisement. Nothing in it changes what the stand-in answers.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string domain;
    std::string message;
    std::string ToString() const;
};

struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const;
};

struct AdValue {
    enum class Precision { Unknown = 0, Estimated, PublisherProvided, Precise };
    long long valueMicros = 0;
    std::string currencyCode;
    Precision precision = Precision::Estimated;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// Banner sizes in the overlay's units (a 1280 x 720 layout scaled to the window). A width of 0
// spans the whole screen.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    // As wide as the screen, as high as an adaptive banner is at that width.
    static AdSize AnchoredAdaptiveFullWidth() { return {0, 60}; }
    bool operator==(const AdSize&) const = default;
};

struct AdPosition {
    enum class Anchor { Top, Bottom, Custom };
    Anchor anchor = Anchor::Bottom;
    // Custom: the banner's top-left corner, from the screen's top-left, in overlay units.
    int x = 0, y = 0;
    static AdPosition Top() { return {Anchor::Top, 0, 0}; }
    static AdPosition Bottom() { return {Anchor::Bottom, 0, 0}; }
    static AdPosition Custom(int x, int y) { return {Anchor::Custom, x, y}; }
};

struct AdapterStatus {
    enum class State { NotReady = 0, Ready };
    State initializationState = State::Ready;
    std::string description;
    int latencyMillis = 0;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

}  // namespace engine::sdk
