#include "engine/net/MachineNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace engine {

namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Interfaces named by the up default routes of each table.
void DefaultRouteInterfaces(std::string_view ipv4, std::string_view ipv6, std::set<std::string>& out) {
    std::istringstream v4{std::string(ipv4)};
    std::string line;
    std::getline(v4, line);  // the header
    while (std::getline(v4, line)) {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        const auto f = Fields(line);
        if (f.size() < 8 || f[1] != "00000000" || f[7] != "00000000") continue;
        if (std::stoul(f[3], nullptr, 16) & kRouteUp) out.insert(f[0]);
    }
    std::istringstream v6{std::string(ipv6)};
    while (std::getline(v6, line)) {
        // destination prefix-length source source-length next-hop metric refcnt use flags iface
        const auto f = Fields(line);
        if (f.size() < 10 || f[0] != std::string(32, '0') || f[1] != "00") continue;
        if (std::stoul(f[8], nullptr, 16) & kRouteUp) out.insert(f[9]);
    }
}

}  // namespace

bool MachineNetwork::Judge(std::string_view ipv4Routes, std::string_view ipv6Routes,
                           const std::vector<Interface>& interfaces) {
    std::set<std::string> routed;
    try {
        DefaultRouteInterfaces(ipv4Routes, ipv6Routes, routed);
    } catch (const std::exception&) {
        // A line that is not what the kernel writes: what was read so far counts.
    }
    for (const Interface& i : interfaces)
        if (i.up && !i.loopback && routed.count(i.name) > 0) return true;
    return false;
}

bool MachineNetwork::HasDefaultRoute() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
            if (a->ifa_name == nullptr) continue;
            interfaces.push_back({a->ifa_name, (a->ifa_flags & IFF_UP) != 0, (a->ifa_flags & IFF_LOOPBACK) != 0});
        }
        freeifaddrs(list);
    }
    return Judge(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"), interfaces);
}

}  // namespace engine
