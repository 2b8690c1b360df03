#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/FixedSystemInfo.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/AppDelegate.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

class SheetRecorder : public AppDelegate {
public:
    void showSheet(const SVAlertContent& alert, std::function<void(int)>) override {
        sheets.push_back(alert);
    }
    std::vector<SVAlertContent> sheets;
};

class SVToolManagerSystem : public ::testing::Test {
protected:
    platform::TestContext context;
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    platform::FixedSystemInfo& system =
        context.setService<platform::SystemInfo>(std::make_unique<platform::FixedSystemInfo>());
};

TEST_F(SVToolManagerSystem, MacTextIsThePortNameAndItsLowerCaseAddress) {
    struct Case {
        std::optional<platform::NetworkPort> port;
        std::string expected;
    };
    const Case cases[] = {
        {platform::NetworkPort{"enp3s0", "0A:1b:2C:3d:4E:5f"}, "enp3s0_0a1b2c3d4e5f"},
        {std::nullopt, ""},
        {platform::NetworkPort{"eth0", "00:00:00:00:00:00"}, ""},
        {platform::NetworkPort{"eth0", "zz:1b:2c:3d:4e:5f"}, ""},
        {platform::NetworkPort{"ib0", "80:00:02:08:fe:80:00:00:00:00"}, ""},
    };
    for (const Case& c : cases) {
        system.setPrimaryEthernetPort(c.port);
        EXPECT_EQ(SVToolManager::macAdress(), c.expected);
    }
}

TEST_F(SVToolManagerSystem, VersionTextsComeFromTheSystem) {
    EXPECT_EQ(SVToolManager::systemVersion(), "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-test");
    EXPECT_EQ(SVToolManager::sharedInstance().getDeviceInfo()->dump(),
              R"({"ID":"debian","VERSION_ID":"12"})");
    system.setVersionProperties(std::nullopt);
    EXPECT_FALSE(SVToolManager::sharedInstance().getDeviceInfo());
}

struct BrowserCase {
    const char* name;
    const char* productCode;
    const char* text;
    std::string opened;
};

TEST_F(SVToolManagerSystem, BrowserAddressesCarryTheIdentificationTheyNeed) {
    context.config().set("partnerWebHost", "partner-host.example");
    context.config().set("partnerPageURL", "https://pages.example/web/#/");
    context.config().set("partnerSignSalt", "0123456789abcdef");
    // Serial number "SN1" and the time 1700000000: base64 of "SN11700000000", MD5 of salt, serial, time.
    const BrowserCase cases[] = {
        {"no scheme, a blank", "100", "www.example.com/a b", "http://www.example.com/a%20b"},
        {"https kept exactly", "100", "https://x.example/?q=a b#f", "https://x.example/?q=a b#f"},
        {"http kept exactly", "100", "http://x.example/%41", "http://x.example/%41"},
        {"listed product code", "242", "host.example", "http://host.exampleU04xMTcwMDAwMDAwMA=="},
        {"listed code with scheme", "401", "https://h.example/p", "https://h.example/pU04xMTcwMDAwMDAwMA=="},
        {"partner host", "100", "partner-host.example/page",
         "http://partner-host.example/pageU04xMTcwMDAwMDAwMA=="},
        {"partner page", "100", "https://pages.example/web/#/login",
         "https://pages.example/web/#/?sn=SN1&sign=162ce593b0b95b96a67c17105d33531a&timestamp=1700000000"},
    };
    SVUserInfoData::sharedInstance().setSno("SN1");
    for (const BrowserCase& c : cases) {
        SVUserInfoData::sharedInstance().setProductCode(c.productCode);
        workspace.openedURLs.clear();
        SVToolManager::sharedInstance().openBrowserWithCmdString(c.text);
        EXPECT_EQ(workspace.openedURLs, std::vector<std::string>{c.opened}) << c.name;
    }
}

TEST_F(SVToolManagerSystem, UnsetPartnerTargetsMatchNothing) {
    context.config().set("partnerWebHost", "");
    context.config().set("partnerPageURL", "");
    SVUserInfoData::sharedInstance().setProductCode("100");
    SVToolManager::sharedInstance().openBrowserWithCmdString("https://any.example/");
    EXPECT_EQ(workspace.openedURLs, std::vector<std::string>{"https://any.example/"});
}

TEST_F(SVToolManagerSystem, SerialNumberCannotAddPartnerParameters) {
    context.config().set("partnerPageURL", "https://pages.example/web/#/");
    SVUserInfoData::sharedInstance().setSno("A&admin=1");
    SVToolManager::sharedInstance().openBrowserWithCmdString("https://pages.example/web/#/");
    ASSERT_EQ(workspace.openedURLs.size(), 1u);
    EXPECT_EQ(workspace.openedURLs[0].find("&admin=1"), std::string::npos) << workspace.openedURLs[0];
    EXPECT_NE(workspace.openedURLs[0].find("?sn=A%26admin%3D1&sign="), std::string::npos);
}

TEST_F(SVToolManagerSystem, StoredFilesOpenTheirStoredLocation) {
    context.defaults.setString("/home/u/report.pdf", "/home/u/report.pdf");
    SVToolManager::sharedInstance().openFileWithPath("/home/u/report.pdf");
    EXPECT_EQ(workspace.openedFiles, std::vector<std::string>{"/home/u/report.pdf"});

    platform::LogCapture log;
    SVToolManager::sharedInstance().openFileWithPath("/never/bound");
    EXPECT_EQ(workspace.openedFiles.size(), 1u);
    EXPECT_TRUE(log.contains("no file is stored under /never/bound"));

    for (const char* stored : {"report.pdf", "file:///home/u/report.pdf"}) {
        context.defaults.setString("report", stored);
        SVToolManager::sharedInstance().openFileWithPath("report");
    }
    EXPECT_EQ(workspace.openedFiles.size(), 1u);
    EXPECT_TRUE(log.contains("the file stored under report is no absolute path"));
}

TEST_F(SVToolManagerSystem, ErrorAlertIsAnInformationalSheetWithOneButton) {
    auto& delegate = context.setShared<AppDelegate>(std::make_unique<SheetRecorder>());
    SVToolManager::sharedInstance().showErrorMsg("请求失败", "服务器繁忙");
    ASSERT_EQ(delegate.sheets.size(), 1u);
    const SVAlertContent& alert = delegate.sheets[0];
    EXPECT_EQ(alert.style, SVAlertContent::Style::Informational);
    EXPECT_EQ(alert.messageText, "请求失败");
    EXPECT_EQ(alert.informativeText, "服务器繁忙");
    EXPECT_EQ(alert.buttonTitles, std::vector<std::string>{"知道了"});
}

} // namespace
