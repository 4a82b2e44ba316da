#pragma once
// Whether this machine has a way out: some interface that is up, is not the loopback and carries
// a default route (IPv4 or IPv6). Read from the kernel's routing tables in /proc and the
// interface list; Judge takes them as text and a list, so the rule is tested without a network.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MachineNetwork {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
    };

    // Looks at the machine now.
    static bool HasDefaultRoute();
    // `ipv4Routes` as /proc/net/route reads, `ipv6Routes` as /proc/net/ipv6_route reads.
    static bool Judge(std::string_view ipv4Routes, std::string_view ipv6Routes, const std::vector<Interface>& interfaces);
};

}  // namespace engine
