#include "device/update/SVOTAUpdateManager.h"

#include "core/HNLLocalizedString.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVOTAUpdateScene.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/SafeFileName.h"
#include "platform/workspace/Workspace.h"
#include "shell/AppDelegate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

SVUserInfoData& store() {
    return SVUserInfoData::sharedInstance();
}

platform::UserDefaults& defaults() {
    return platform::Context::current().userDefaults();
}

// The last "/"-separated component.
std::string lastComponent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutAll(std::string text, const std::string& part) {
    if (part.empty()) return text;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// Where a download named `name` goes: the app's own cache folder, made on first use. Empty, so the
// download is refused, when there is no such folder or no name.
std::string cachedPath(const std::string& name) {
    const std::string folder = SVToolManager::getFilePath("", SVSearchPathDirectory::Caches);
    if (folder.empty() || name.empty()) return {};
    platform::makeDirectories(folder);
    return folder + "/" + name;
}

void postStatus() {
    platform::Context::current().notificationCenter().post(devicenote::kUpdateOTAStatus);
}

} // namespace

// What differs between the mouse's and the receiver's firmware.
struct SVOTAUpdateManager::Target {
    const char* type;
    const char* keyPrefix;
    std::optional<SVOTAModel> SVOTAUpdateManager::*offer;
    // The version the server is told we have.
    std::string (*currentVersion)();
    // The offer's version is noted as the receiver's own once its file is here.
    bool notesVersion;
};

const SVOTAUpdateManager::Target& SVOTAUpdateManager::mouse() {
    static const Target target{"MOUSE", "kOTAFilePathKey_", &SVOTAUpdateManager::otaModel_,
                               [] {
                                   std::string version = store().mouseInfoItem().firmwareVersion();
                                   std::transform(version.begin(), version.end(), version.begin(),
                                                  [](unsigned char c) { return std::toupper(c); });
                                   return withoutAll(version, "V");
                               },
                               false};
    return target;
}

const SVOTAUpdateManager::Target& SVOTAUpdateManager::dongle() {
    static const Target target{"USB", "kOTAFilePathDongleKey_", &SVOTAUpdateManager::otaDongleModel_,
                               [] { return store().mouseInfoItem().dongleVersion(); }, true};
    return target;
}

SVOTAUpdateManager& SVOTAUpdateManager::sharedInstance() {
    return platform::Context::current().shared<SVOTAUpdateManager>();
}

void SVOTAUpdateManager::checkOTAInfo() {
    check(mouse());
}
void SVOTAUpdateManager::checkDongleOTAInfo() {
    check(dongle());
}
void SVOTAUpdateManager::downLoadFileFromUrl(const std::string& url) {
    download(mouse(), url);
}
void SVOTAUpdateManager::downLoadDongleFileFromUrl(const std::string& url) {
    download(dongle(), url);
}
std::string SVOTAUpdateManager::filePath() {
    return storedPath(mouse());
}
std::string SVOTAUpdateManager::filePathDongle() {
    return storedPath(dongle());
}
void SVOTAUpdateManager::setFilePath(const std::string& path) {
    storePath(mouse(), path);
}
void SVOTAUpdateManager::setFilePathDongle(const std::string& path) {
    storePath(dongle(), path);
}
void SVOTAUpdateManager::deleteOTAFile() {
    deleteFile(mouse());
}
void SVOTAUpdateManager::deleteDongleOTAFile() {
    deleteFile(dongle());
}

bool SVOTAUpdateManager::needUpdate() {
    return hasFile(mouse());
}
bool SVOTAUpdateManager::needUpdateDongle() {
    return hasFile(dongle());
}

bool SVOTAUpdateManager::hasFile(const Target& target) {
    const std::string path = storedPath(target);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string SVOTAUpdateManager::storedPath(const Target& target) {
    return defaults().stringForKey(target.keyPrefix + store().productCode()).value_or("");
}

void SVOTAUpdateManager::storePath(const Target& target, const std::string& path) {
    defaults().setObjectAndSynchronize(target.keyPrefix + store().productCode(), path);
}

void SVOTAUpdateManager::check(const Target& target) {
    auto scene = std::make_shared<SVOTAUpdateScene>();
    scene->setType(target.type);
    scene->setNum(target.currentVersion());
    scene->setProductCode(store().productCode());
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(
        scene, [this, &target](bool success, const SVHttpResult& result) {
            if (!success) return;
            SVOTAModel offer;
            SVOTAModel::fieldList().fromJson(offer, std::get<nlohmann::ordered_json>(result));
            this->*target.offer = offer;
            if (offer.downloadUrl.empty()) return;
            const std::string stored =
                withoutAll(lastComponent(storedPath(target)), store().productCode() + "_");
            const std::string offered = lastComponent(offer.downloadUrl);
            // This offer's file is already here.
            if (!stored.empty() && stored == offered && hasFile(target)) return;
            download(target, offer.downloadUrl);
        });
}

void SVOTAUpdateManager::download(const Target& target, const std::string& url) {
    if (url.empty()) return;
    platform::HttpRequest request;
    request.url = url;
    request.timeout = SVHttpRequestManager::kDefaultTimeout;
    const std::string product = store().productCode();
    auto destination = [product](const std::string& suggested) {
        return cachedPath(platform::safeBaseName(product + "_" + suggested));
    };
    SVHttpRequestManager::sharedInstance().downloadTaskWithRequest(
        std::move(request), destination,
        [this, &target, product](bool success, const std::variant<std::string, SVError>& result) {
            if (success) {
                // Only a whole file replaces the one the key pointed to.
                defaults().setObjectAndSynchronize(target.keyPrefix + product, std::get<std::string>(result));
                const auto& offer = this->*target.offer;
                if (target.notesVersion && offer) store().mouseInfoItem().setDongleVersion(offer->num);
            } else {
                SVToolManager::writeLog("firmware download failed: " + std::get<SVError>(result).domain);
            }
            postStatus();
        });
}

void SVOTAUpdateManager::deleteFile(const Target& target) {
    if (!hasFile(target)) return;
    std::error_code error;
    if (!std::filesystem::remove(storedPath(target), error)) return;
    storePath(target, "");
}

bool SVOTAUpdateManager::isLaterVersion(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])))
                ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])))
                ++ej;
            // Leading zeros do not count; then the longer run is the larger number.
            const auto digitsA = a.substr(i, ei - i), digitsB = b.substr(j, ej - j);
            const auto na = digitsA.substr(std::min(digitsA.find_first_not_of('0'), digitsA.size()));
            const auto nb = digitsB.substr(std::min(digitsB.find_first_not_of('0'), digitsB.size()));
            if (na.size() != nb.size()) return na.size() > nb.size();
            if (na != nb) return na > nb;
            i = ei;
            j = ej;
            continue;
        }
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[j]));
        if (ca != cb) return ca > cb;
        ++i;
        ++j;
    }
    return i < a.size() && j >= b.size();
}

void SVOTAUpdateManager::checkAppVersion() {
    platform::HttpRequest request;
    request.url =
        platform::Context::current().config().value("SVAppUpdateHost") + "/Sorvane_BLE/update_mac.txt";
    request.timeout = SVHttpRequestManager::kDefaultTimeout;
    SVHttpRequestManager::sharedInstance().downloadTaskWithRequest(
        std::move(request), cachedPath,
        [this](bool success, const std::variant<std::string, SVError>& result) {
            if (!success) return;
            bool read = false;
            const std::string manifest = platform::readWholeFile(std::get<std::string>(result), read);
            const std::string ours = platform::Context::current().config().value("shortVersion");
            if (read && isLaterVersion(manifest, ours)) showAppUpdateAlertView();
        });
}

void SVOTAUpdateManager::showAppUpdateAlertView() {
    const SVAlertContent alert{SVAlertContent::Style::Informational,
                               HNLLocalizedString::hnlAppLocalizedString("检测到有新版本，是否升级？"),
                               {},
                               {HNLLocalizedString::hnlAppLocalizedString("取消"),
                                HNLLocalizedString::hnlAppLocalizedString("确定")}};
    AppDelegate::sharedInstance().showSheet(alert, [](int response) {
        if (response != 1001) return;
        auto& context = platform::Context::current();
        const std::string store = context.config().value("SVAppStoreURL");
        if (!context.service<platform::Workspace>().openURL(store))
            SVToolManager::sharedInstance().showErrorMsg(
                HNLLocalizedString::hnlAppLocalizedString("无法打开应用商店"), store);
    });
}
