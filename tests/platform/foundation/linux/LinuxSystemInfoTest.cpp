#include "platform/foundation/linux/LinuxSystemInfo.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/linux/RouteReachability.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kRouteHead = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";

std::string ipv4Route(const std::string& iface, const std::string& destination, const std::string& flags) {
    return iface + "\t" + destination + "\t0101A8C0\t" + flags + "\t0\t0\t100\t00000000\n";
}

// A computer described in files of its own: the version files and a /sys/class/net with ports.
class LinuxSystemInfoTest : public ::testing::Test {
protected:
    LinuxSystemInfoTest() {
        files.osRelease = root + "/os-release";
        files.osReleaseFallback = root + "/usr-os-release";
        files.machineInfo = root + "/machine-info";
        files.netClass = root + "/net";
        files.ipv4Routes = root + "/route";
        files.ipv6Routes = root + "/ipv6_route";
        port("eth0", "0a:00:00:00:00:01", true);
        port("wlp2s0", "0a:00:00:00:00:02", true);
        port("docker0", "0a:00:00:00:00:03", false);
        port("lo", "00:00:00:00:00:00", false);
    }
    void port(const std::string& name, const std::string& address, bool physical) {
        fs::create_directories(files.netClass + "/" + name);
        platform::writeFileAtomically(files.netClass + "/" + name + "/address", address + "\n");
        if (physical) fs::create_directories(files.netClass + "/" + name + "/device");
    }
    void routes(const std::string& ipv4, const std::string& ipv6 = "") {
        platform::writeFileAtomically(files.ipv4Routes, kRouteHead + ipv4);
        platform::writeFileAtomically(files.ipv6Routes, ipv6);
    }

    platform::TestContext context;
    std::string root = context.paths().temporary();
    platform::LinuxSystemFiles files;
};

TEST_F(LinuxSystemInfoTest, PrimaryPortIsTheRoutedPhysicalOneElseTheFirstByName) {
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        std::string expected;
    };
    const std::string v6Default = std::string(32, '0') + " 00 " + std::string(32, '0') + " 00 " +
                                  std::string(32, '0') + " 00000064 00000001 00000000 00000003   wlp2s0\n";
    const std::string v6Loopback = std::string(32, '0') + " 00 " + std::string(32, '0') + " 00 " +
                                   std::string(32, '0') + " ffffffff 00000001 00000000 00200201       lo\n";
    const Case cases[] = {
        {"routed wireless", ipv4Route("wlp2s0", "00000000", "0003"), "", "wlp2s0"},
        {"no route", "", "", "eth0"},
        {"route through a bridge", ipv4Route("docker0", "00000000", "0003"), "", "eth0"},
        {"route that is down", ipv4Route("wlp2s0", "00000000", "0002"), "", "eth0"},
        {"a network route only", ipv4Route("wlp2s0", "0000A8C0", "0001"), "", "eth0"},
        {"IPv6 default", "", v6Default, "wlp2s0"},
        {"IPv6 loopback only", "", v6Loopback, "eth0"},
        {"malformed flags", ipv4Route("wlp2s0", "00000000", "zz"), "", "eth0"},
    };
    for (const Case& c : cases) {
        routes(c.ipv4, c.ipv6);
        const auto primary = platform::LinuxSystemInfo(files).primaryEthernetPort();
        ASSERT_TRUE(primary) << c.name;
        EXPECT_EQ(primary->name, c.expected) << c.name;
    }
    routes(ipv4Route("wlp2s0", "00000000", "0003"));
    EXPECT_EQ(platform::LinuxSystemInfo(files).primaryEthernetPort()->address, "0a:00:00:00:00:02");
}

TEST_F(LinuxSystemInfoTest, NoPhysicalPortGivesNone) {
    fs::remove_all(files.netClass + "/eth0");
    fs::remove_all(files.netClass + "/wlp2s0");
    routes(ipv4Route("docker0", "00000000", "0003"));
    EXPECT_FALSE(platform::LinuxSystemInfo(files).primaryEthernetPort());
}

TEST_F(LinuxSystemInfoTest, VersionAndNameFromTheSystemFiles) {
    platform::writeFileAtomically(files.osRelease,
                                  "# comment\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
                                  "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n");
    platform::writeFileAtomically(files.machineInfo, "PRETTY_HOSTNAME='Ann\\'s laptop'\n");
    const platform::LinuxSystemInfo info(files);
    EXPECT_EQ(info.computerName(), "Ann\\'s laptop");
    EXPECT_TRUE(info.operatingSystemVersion().starts_with("Debian GNU/Linux 12 (bookworm); Linux "));
    EXPECT_EQ(info.versionProperties()->at("ID"), "debian");

    fs::remove(files.osRelease);
    platform::writeFileAtomically(files.osReleaseFallback, "NAME=\"Fedora \\\"Linux\\\"\"\nVERSION=\"39\"\n");
    EXPECT_TRUE(info.operatingSystemVersion().starts_with("Fedora \"Linux\" 39; Linux "));
    fs::remove(files.osReleaseFallback);
    EXPECT_FALSE(info.versionProperties());
    EXPECT_TRUE(info.operatingSystemVersion().starts_with("Linux "));
    fs::remove(files.machineInfo);
    EXPECT_FALSE(info.computerName().empty());
}

TEST_F(LinuxSystemInfoTest, ReachableWhileAUsableDefaultRouteExists) {
    struct Case {
        const char* name;
        std::string ipv4;
        bool reachable;
    };
    const Case cases[] = {
        {"default route up", ipv4Route("eth0", "00000000", "0003"), true},
        {"only a local network", ipv4Route("eth0", "0000A8C0", "0001"), false},
        {"default route down", ipv4Route("eth0", "00000000", "0002"), false},
        {"unreachable default", ipv4Route("eth0", "00000000", "0201"), false},
        {"default over loopback", ipv4Route("lo", "00000000", "0003"), false},
        {"malformed flags", ipv4Route("eth0", "00000000", "zz"), false},
    };
    const platform::RouteReachability reachability(files);
    for (const Case& c : cases) {
        routes(c.ipv4);
        EXPECT_EQ(reachability.isReachable(), c.reachable) << c.name;
    }
    // Without any routing table to read, the state is unknown, and unknown counts as reachable.
    fs::remove(files.ipv4Routes);
    fs::remove(files.ipv6Routes);
    EXPECT_TRUE(reachability.isReachable());
}

} // namespace
