/*
 * Checks how network reachability is decided, first from the machine's route tables and then from
 * a scripted timeline. The first test passes route text and interface lists to
 * MachineNetwork::Judge as plain arguments, one row per verdict. The second sets a timeline with
 * Reachability::Follow and reads Reachability::Current between engine frames, so it works on
 * shared state that Engine::Reset puts back to the default.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/MachineNetwork.h"
#include "support/EngineFixture.h"

namespace {

using engine::MachineNetwork;
using engine::NetworkReachability;
using engine::Reachability;

// Used alone in the IPv6 row, it makes an IPv4 table that can be read but holds no route.
constexpr const char* kHeader = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

class ReachabilityTest : public testsupport::EngineFixture {};

TEST_F(ReachabilityTest, TheMachineCountsWhenAnInterfaceThatIsUpAndNotLoopbackCarriesADefaultRoute) {
    // Each interface is given as name, up, loopback; the two lists differ only in whether eth0 is
    // up.
    const std::vector<MachineNetwork::Interface> upEth{{"lo", true, true}, {"eth0", true, false}};
    const std::vector<MachineNetwork::Interface> downEth{{"lo", true, true}, {"eth0", false, false}};
    const std::string defaultV4 = std::string(kHeader) + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    // The nonzero destination and mask limit this route to one network, so being up is not enough.
    const std::string subnetOnly = std::string(kHeader) + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    // Differs from defaultV4 only in its flags: 0002 lacks the lowest bit, which marks a route as
    // up, while 0003 has it.
    const std::string defaultDown = std::string(kHeader) + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string loopbackDefault = std::string(kHeader) + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
    const std::string defaultV6 = std::string(32, '0') + " 00 " + std::string(32, '0') +
                                  " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n";
    struct Row {
        const char* name;
        std::string v4, v6;
        std::vector<MachineNetwork::Interface> interfaces;
        bool reachable;
    };
    const Row rows[] = {
        {"default route on eth0", defaultV4, "", upEth, true},
        {"eth0 is down", defaultV4, "", downEth, false},
        {"a subnet route only", subnetOnly, "", upEth, false},
        {"the default route is not up", defaultDown, "", upEth, false},
        {"only the loopback", loopbackDefault, "", upEth, false},
        {"an IPv6 default route", std::string(kHeader), defaultV6, upEth, true},
        {"nothing readable", "", "", upEth, false},
        {"garbage", "x\ny y y zz y y y y\n", "", upEth, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MachineNetwork::Judge(row.v4, row.v6, row.interfaces), row.reachable);
    }
}

TEST_F(ReachabilityTest, ATimelineChangesAtItsTimesOfTheUnscaledClock) {
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaLocalAreaNetwork) << "the default";
    // The later change is listed first, so the sequence expected below comes out only if the times
    // decide, not the places in the list.
    Reachability::Follow(NetworkReachability::ReachableViaCarrierDataNetwork,
                         {{2.0, NetworkReachability::ReachableViaLocalAreaNetwork}, {1.0, NetworkReachability::NotReachable}});
    // Scaled time now stands still, so only the unscaled clock can bring the changes on.
    engine::Time::timeScale = 0.0f;
    std::vector<NetworkReachability> seen;
    for (int i = 0; i < 5; ++i) {
        // Read before each frame, so the samples fall at 0, 0.5, 1, 1.5 and 2 s. The third is
        // already NotReachable: a change counts from its exact time on.
        seen.push_back(Reachability::Current());
        engine::Engine::Frame(0.5f);
    }
    EXPECT_EQ(seen, (std::vector<NetworkReachability>{NetworkReachability::ReachableViaCarrierDataNetwork,
                                                      NetworkReachability::ReachableViaCarrierDataNetwork,
                                                      NetworkReachability::NotReachable, NetworkReachability::NotReachable,
                                                      NetworkReachability::ReachableViaLocalAreaNetwork}));
    engine::Engine::Reset();
    EXPECT_TRUE(Reachability::InternetReachable()) << "a reset brings back the reachable default";
}

}  // namespace
