#include "platform/foundation/linux/LinuxReachability.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using Status = platform::Reachability::Status;

namespace {

const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const char* kIpv4Default = "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
const char* kIpv4Local = "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
const char* kIpv4DefaultDown = "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
const char* kIpv6Default = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                           "fe800000000000000000000000000001 00000400 00000001 00000000 00000003 wlan0\n";
const char* kIpv6Reject = "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
                          "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

struct Case {
    const char* name;
    const char* route;     // nullptr: no such table
    const char* ipv6Route; // nullptr: no such table
    Status status;
};

const Case kCases[] = {
    {"Ipv4Default", kIpv4Default, "", Status::Reachable},
    {"OnlyALocalRoute", kIpv4Local, "", Status::NotReachable},
    {"DefaultRouteDown", kIpv4DefaultDown, nullptr, Status::NotReachable},
    {"Ipv6Default", kIpv4Local, kIpv6Default, Status::Reachable},
    {"Ipv6RejectOnLoopback", "", kIpv6Reject, Status::NotReachable},
    {"Ipv6WithoutIpv4Table", nullptr, kIpv6Default, Status::Reachable},
    {"NoTables", nullptr, nullptr, Status::Unknown},
};

class LinuxReachabilityTest : public ::testing::TestWithParam<Case> {
protected:
    LinuxReachabilityTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("sorvane-route-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  GetParam().name);
        std::filesystem::create_directories(folder);
    }
    ~LinuxReachabilityTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

} // namespace

TEST_P(LinuxReachabilityTest, ADefaultRouteThatIsUpMakesTheNetworkReachable) {
    if (GetParam().route) std::ofstream(folder / "route") << kRouteHeader << GetParam().route;
    if (GetParam().ipv6Route) std::ofstream(folder / "ipv6_route") << GetParam().ipv6Route;
    EXPECT_EQ(platform::LinuxReachability(folder.string()).status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Tables, LinuxReachabilityTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
