#pragma once
// How the device reaches the internet: not at all, over a carrier's data network, or over a
// local network. Game code asks Current(); where the answer comes from is set at start:
//   the machine   a window without a scenario: an interface that is up, is not the loopback and
//                 carries a default route counts as the local network, anything else as none
//                 (looked at again at most once a second of unscaled time)
//   fixed         headless without a scenario: the local network (also before anything is set,
//                 so tests and headless runs ride with the internet there)
//   a timeline    a scenario: a value from the start, changed at given times of the unscaled
//                 clock
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    struct Change {
        double at = 0.0;  // seconds of the unscaled clock
        NetworkReachability value = NetworkReachability::NotReachable;
        bool operator==(const Change&) const = default;
    };

    static NetworkReachability Current();
    static bool InternetReachable() { return Current() != NetworkReachability::NotReachable; }

    static void UseMachine();
    static void Fix(NetworkReachability value);
    // `initial` from the start; each change from its time on (in any order given).
    static void Follow(NetworkReachability initial, std::vector<Change> changes);

    // The scenario names: "none", "carrier", "local".
    static std::string_view Name(NetworkReachability value);
    static std::optional<NetworkReachability> FromName(std::string_view name);

    // Fixed at the local network.
    static void Reset();
};

}  // namespace engine
