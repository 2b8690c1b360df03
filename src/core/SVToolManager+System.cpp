#include "General/QZKit/NSString+QZ.h"
#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/SystemInfo.h"
#include "platform/foundation/TextNumber.h"
#include "platform/http/HttpTransport.h"
#include "platform/workspace/Workspace.h"
#include "shell/AppDelegate.h"

#include <algorithm>
#include <array>

namespace {

platform::SystemInfo& systemInfo() {
    return platform::Context::current().service<platform::SystemInfo>();
}

platform::Workspace& workspace() {
    return platform::Context::current().service<platform::Workspace>();
}

// A configured partner target; an unset one matches nothing (an empty text would match every address).
bool containsConfigured(const std::string& address, const std::string& configured) {
    return !configured.empty() && address.find(configured) != std::string::npos;
}

bool identifiesWithSerialNumber(const std::string& address) {
    static constexpr std::array<std::int64_t, 4> productCodes = {199, 242, 243, 401};
    const std::int64_t code = platform::integerValue(SVUserInfoData::sharedInstance().productCode());
    return std::find(productCodes.begin(), productCodes.end(), code) != productCodes.end() ||
           containsConfigured(address, platform::Context::current().config().value("partnerWebHost"));
}

// The "country_id" of the reply's data when its "code" is 0; empty, with a log line, otherwise.
std::string countryIn(const platform::HttpResponse& response) {
    if (!response.transferred()) {
        platform::Log::write("getCountryWithIP: no answer: " + response.errorText);
        return {};
    }
    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
    const bool answered = reply.is_object() && reply.value("code", nlohmann::json()) == 0 &&
                          reply.contains("data") && reply["data"].is_object() &&
                          reply["data"].value("country_id", nlohmann::json()).is_string();
    if (!answered) {
        platform::Log::write("getCountryWithIP: the service gave no country (HTTP " +
                             std::to_string(response.status) + ")");
        return {};
    }
    return reply["data"]["country_id"].get<std::string>();
}

} // namespace

std::string SVToolManager::macAdress() {
    const auto port = systemInfo().primaryEthernetPort();
    if (!port) return {};
    std::string digits = port->address;
    std::erase(digits, ':');
    const auto bytes = NSStringQZ::convertHexStrToData(digits);
    if (!bytes || bytes->size() != 6 ||
        std::all_of(bytes->begin(), bytes->end(), [](auto b) { return b == 0; })) {
        platform::Log::write("macAdress: port " + port->name + " has no hardware address");
        return {};
    }
    return port->name + "_" + NSStringQZ::convertDataToHexStr(*bytes);
}

std::string SVToolManager::systemVersion() {
    return systemInfo().operatingSystemVersion();
}

std::optional<nlohmann::ordered_json> SVToolManager::getDeviceInfo() const {
    const auto properties = systemInfo().versionProperties();
    if (!properties) return std::nullopt;
    nlohmann::ordered_json info = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *properties)
        info[key] = value;
    return info;
}

void SVToolManager::openBrowserWithCmdString(const std::string& text) {
    const bool hasScheme = text.starts_with("http://") || text.starts_with("https://");
    const std::string address = hasScheme ? text : "http://" + text;
    const std::string serialNumber = SVUserInfoData::sharedInstance().sno().value_or("");
    const platform::Config& config = platform::Context::current().config();
    const std::string partnerPage = config.value("partnerPageURL");
    std::string target;
    if (identifiesWithSerialNumber(address)) {
        target = NSStringQZ::urlQueryEncode(
            address + NSStringQZ::sv_base64EncodeString(serialNumber + NSStringQZ::getTimeStr()));
    } else if (containsConfigured(address, partnerPage)) {
        const std::string time = NSStringQZ::getTimeStr();
        const std::string sign = NSStringQZ::sv_md5(config.value("partnerSignSalt") + serialNumber + time);
        // The serial number is the server's text; encoded, it can never add a parameter of its own.
        target = partnerPage + "?sn=" + NSStringQZ::qz_urlencode(serialNumber) + "&sign=" + sign +
                 "&timestamp=" + time;
    } else {
        target = hasScheme ? address : NSStringQZ::urlQueryEncode(address);
    }
    workspace().openURL(target);
}

void SVToolManager::openFileWithPath(const std::string& path) {
    const auto stored = platform::Context::current().userDefaults().stringForKey(path);
    if (!stored || stored->empty()) {
        platform::Log::write("openFileWithPath: no file is stored under " + path);
        return;
    }
    // A relative path would be taken from wherever the app happens to run.
    if (stored->front() != '/') {
        platform::Log::write("openFileWithPath: the file stored under " + path + " is no absolute path");
        return;
    }
    workspace().openFile(*stored);
}

void SVToolManager::getCountryWithIP(const std::string& ip,
                                     std::function<void(const std::string& country)> callback) {
    auto deliver = [callback = std::move(callback)](const std::string& country) {
        if (callback) callback(country);
    };
    platform::Context& context = platform::Context::current();
    const std::string service = context.config().value("ipLookupServiceURL");
    if (service.empty()) {
        context.runLoop().post([deliver] { deliver({}); });
        return;
    }
    platform::HttpRequest request;
    // Encoded, the address can never add a parameter of its own.
    request.url = service + "/service/getIpInfo.php?ip=" + NSStringQZ::qz_urlencode(ip);
    request.timeout = kCountryLookupTimeout;
    context.service<platform::HttpTransport>().send(
        std::move(request), [deliver](platform::HttpResponse response) { deliver(countryIn(response)); });
}

void SVToolManager::showErrorMsg(const std::string& message, const std::string& domain) {
    AppDelegate::sharedInstance().showSheet(
        SVAlertContent{SVAlertContent::Style::Informational,
                       message,
                       domain,
                       {HNLLocalizedString::hnlAppLocalizedString("知道了")}});
}
