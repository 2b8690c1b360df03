// The update manager against a local HTTP server: the firmware offers, their downloads into the app's
// cache folder, the per-product keys, and the application-version manifest.
#include "device/update/SVOTAUpdateManager.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/AppDelegate.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string kFirmware = "AA\r\nBB\r\nCC\r\n01\r\n02\r\n";

class RecordingDelegate : public AppDelegate {
public:
    void showSheet(const SVAlertContent& alert, std::function<void(int)> completion) override {
        sheets.push_back(alert);
        answer = std::move(completion);
    }
    std::vector<SVAlertContent> sheets;
    std::function<void(int)> answer;
};

class UpdateManager : public testing::Test {
protected:
    UpdateManager() {
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.config().set("SVServerBaseURL", server.baseUrl() + "/api");
        context.config().set("SVAppUpdateHost", server.baseUrl());
        context.config().set("SVAppStoreURL", "https://store.example/sorvane");
        user().setProductCode(std::string("114"));
        observer = context.notificationCenter().addObserver(
            devicenote::kUpdateOTAStatus, [this](const platform::Notification&) { ++statusPosts; });
    }

    SVUserInfoData& user() { return SVUserInfoData::sharedInstance(); }
    SVOTAUpdateManager& manager() { return SVOTAUpdateManager::sharedInstance(); }

    void offer(const std::string& file, const std::string& num = "2.0") {
        const std::string url = file.empty() ? "" : server.baseUrl() + "/files/" + file;
        server.on("GET", "/api/upgrade",
                  {200, "application/json",
                   R"({"rc":0,"msg":"ok","data":{"num":")" + num + R"(","downloadUrl":")" + url + R"("}})"});
    }
    void serve(const std::string& file, const std::string& body, int status = 200) {
        server.on("GET", "/files/" + file, {status, "text/plain", body});
    }
    std::size_t downloadsOf(const std::string& file) const {
        std::size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path == "/files/" + file;
        return count;
    }
    // Waits in real time for `posts` status notifications in all.
    void awaitStatus(int posts) {
        EXPECT_TRUE(context.loop.pumpUntil([&] { return statusPosts >= posts; }, 10));
    }
    // Runs a check and waits until its reply was taken (the offer is stored before anything else).
    void check(bool dongle = false) {
        auto& offer = dongle ? manager().otaDongleModel() : manager().otaModel();
        if (dongle) {
            manager().setOtaDongleModel(std::nullopt);
            manager().checkDongleOTAInfo();
        } else {
            manager().setOtaModel(std::nullopt);
            manager().checkOTAInfo();
        }
        EXPECT_TRUE(context.loop.pumpUntil([&] { return offer.has_value(); }, 10));
    }
    std::string cached(const std::string& name) { return context.paths().caches() + "/" + name; }

    test::LocalHttpServer server;
    platform::TestContext context;
    int statusPosts = 0;
    platform::ObserverToken observer;
};

TEST_F(UpdateManager, TheMouseCheckSendsTheVersionWithoutItsV) {
    user().mouseInfoItem().setFirmwareVersion(std::string("v1.05"));
    user().mouseInfoItem().setDongleVersion(std::string("v3.00"));
    offer("");
    check();
    check(true);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].target.find("productCode=114&type=MOUSE&num=1.05"), std::string::npos)
        << requests[0].target;
    EXPECT_NE(requests[1].target.find("type=USB&num=v3.00"), std::string::npos) << requests[1].target;
    EXPECT_EQ(statusPosts, 0) << "an offer without an address downloads and posts nothing";
}

TEST_F(UpdateManager, AnOfferIsDownloadedUnderTheProductCode) {
    offer("fw_v2.txt");
    serve("fw_v2.txt", kFirmware);
    manager().checkOTAInfo();
    awaitStatus(1);
    const std::string path = cached("114_fw_v2.txt");
    EXPECT_EQ(context.userDefaults().stringForKey("kOTAFilePathKey_114"), std::optional<std::string>(path));
    EXPECT_EQ(manager().filePath(), path);
    EXPECT_TRUE(manager().needUpdate());
    bool read = false;
    EXPECT_EQ(platform::readWholeFile(path, read), kFirmware);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(manager().otaModel());
    EXPECT_EQ(manager().otaModel()->num, "2.0");
}

TEST_F(UpdateManager, TheSameFileIsNotFetchedAgainUntilItIsDeleted) {
    offer("fw_v2.txt");
    serve("fw_v2.txt", kFirmware);
    manager().checkOTAInfo();
    awaitStatus(1);

    check();
    EXPECT_EQ(downloadsOf("fw_v2.txt"), 1u) << "same name, file present: no download";
    EXPECT_EQ(statusPosts, 1);

    manager().deleteOTAFile();
    EXPECT_FALSE(manager().needUpdate());
    EXPECT_EQ(context.userDefaults().stringForKey("kOTAFilePathKey_114"), std::optional<std::string>(""));
    manager().checkOTAInfo();
    awaitStatus(2);
    EXPECT_EQ(downloadsOf("fw_v2.txt"), 2u);
    EXPECT_TRUE(manager().needUpdate());
}

TEST_F(UpdateManager, AFileRemovedByHandIsFetchedAgain) {
    offer("fw_v2.txt");
    serve("fw_v2.txt", kFirmware);
    manager().checkOTAInfo();
    awaitStatus(1);
    fs::remove(manager().filePath());
    EXPECT_FALSE(manager().needUpdate());
    manager().checkOTAInfo();
    awaitStatus(2);
    EXPECT_EQ(downloadsOf("fw_v2.txt"), 2u);
}

TEST_F(UpdateManager, AFailedDownloadKeepsThePreviousFile) {
    offer("fw_v2.txt");
    serve("fw_v2.txt", kFirmware);
    manager().checkOTAInfo();
    awaitStatus(1);
    const std::string previous = manager().filePath();

    for (const int status : {404, 500}) {
        offer("fw_v3.txt");
        serve("fw_v3.txt", "<html>Not Found</html>", status);
        manager().checkOTAInfo();
        awaitStatus(status == 404 ? 2 : 3);
        EXPECT_EQ(manager().filePath(), previous);
        EXPECT_TRUE(manager().needUpdate());
        EXPECT_FALSE(fs::exists(cached("114_fw_v3.txt")));
    }
    // The same name refused later does not replace a good file either.
    serve("fw_v2.txt", "error", 503);
    manager().downLoadFileFromUrl(server.baseUrl() + "/files/fw_v2.txt");
    awaitStatus(4);
    bool read = false;
    EXPECT_EQ(platform::readWholeFile(previous, read), kFirmware);
}

TEST_F(UpdateManager, NamesFromOutsideAreReducedToASafeBaseName) {
    // The product code comes from the device, the file name from the server.
    user().setProductCode(std::string("../../up"));
    serve("fw.txt", kFirmware);
    manager().downLoadFileFromUrl(server.baseUrl() + "/files/fw.txt");
    awaitStatus(1);
    EXPECT_EQ(manager().filePath(), cached("up_fw.txt"));
    EXPECT_TRUE(manager().needUpdate());

    // An address without a last component leaves no name at all: nothing is written or stored.
    manager().deleteOTAFile();
    server.on("GET", "/", {200, "text/plain", kFirmware});
    manager().downLoadFileFromUrl(server.baseUrl() + "/");
    awaitStatus(2);
    EXPECT_EQ(manager().filePath(), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(context.paths().caches()), fs::directory_iterator()), 0);
}

TEST_F(UpdateManager, TheReceiverDownloadNotesTheOfferedVersion) {
    user().mouseInfoItem().setDongleVersion(std::string("1.00"));
    offer("dongle_v4.txt", "4.00");
    serve("dongle_v4.txt", kFirmware);
    manager().checkDongleOTAInfo();
    awaitStatus(1);
    EXPECT_EQ(manager().filePathDongle(), cached("114_dongle_v4.txt"));
    EXPECT_EQ(context.userDefaults().stringForKey("kOTAFilePathDongleKey_114"),
              std::optional<std::string>(manager().filePathDongle()));
    EXPECT_TRUE(manager().needUpdateDongle());
    EXPECT_FALSE(manager().needUpdate());
    EXPECT_EQ(user().mouseInfoItem().dongleVersion(), "4.00");
}

TEST_F(UpdateManager, PathsFollowTheProductCode) {
    manager().setFilePath("/somewhere/114_a.txt");
    user().setProductCode(std::string("220"));
    EXPECT_EQ(manager().filePath(), "");
    EXPECT_FALSE(manager().needUpdate());
    user().setProductCode(std::string("114"));
    EXPECT_EQ(manager().filePath(), "/somewhere/114_a.txt");
    EXPECT_FALSE(manager().needUpdate()) << "a key without its file is no update";
}

TEST(VersionOrder, DigitRunsCountByValueAndLettersWithoutCase) {
    EXPECT_TRUE(SVOTAUpdateManager::isLaterVersion("1.10.0", "1.9.0"));
    EXPECT_FALSE(SVOTAUpdateManager::isLaterVersion("1.9.0", "1.10.0"));
    EXPECT_FALSE(SVOTAUpdateManager::isLaterVersion("1.0.0", "1.0.0"));
    EXPECT_FALSE(SVOTAUpdateManager::isLaterVersion("V1.0.0", "v1.0.0"));
    EXPECT_TRUE(SVOTAUpdateManager::isLaterVersion("1.0.01", "1.0.0"));
    EXPECT_TRUE(SVOTAUpdateManager::isLaterVersion("1.0.0\n", "1.0.0")) << "the manifest is not trimmed";
    EXPECT_FALSE(SVOTAUpdateManager::isLaterVersion("", "1.0.0"));
}

TEST_F(UpdateManager, ANewerManifestOffersTheStorePage) {
    auto& delegate = context.setShared<AppDelegate>(std::make_unique<RecordingDelegate>());
    auto& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    context.config().set("shortVersion", "1.0.0");
    server.on("GET", "/Sorvane_BLE/update_mac.txt", {200, "text/plain", "1.2.0"});
    manager().checkAppVersion();
    EXPECT_TRUE(context.loop.pumpUntil([&] { return !delegate.sheets.empty(); }, 10));
    ASSERT_EQ(delegate.sheets.size(), 1u);
    EXPECT_EQ(delegate.sheets[0].buttonTitles.size(), 2u);
    delegate.answer(1000);
    EXPECT_TRUE(workspace.openedURLs.empty());
    delegate.answer(1001);
    EXPECT_EQ(workspace.openedURLs, std::vector<std::string>{"https://store.example/sorvane"});
}

TEST_F(UpdateManager, AnOlderOrEqualManifestOffersNothing) {
    auto& delegate = context.setShared<AppDelegate>(std::make_unique<RecordingDelegate>());
    context.config().set("shortVersion", "1.2.0");
    for (const std::string manifest : {"1.2.0", "1.1.9"}) {
        server.on("GET", "/Sorvane_BLE/update_mac.txt", {200, "text/plain", manifest});
        // The manifest is written and read back in one step on the main loop.
        fs::remove(cached("update_mac.txt"));
        manager().checkAppVersion();
        EXPECT_TRUE(context.loop.pumpUntil([&] { return fs::exists(cached("update_mac.txt")); }, 10));
    }
    EXPECT_TRUE(delegate.sheets.empty());
}

} // namespace
