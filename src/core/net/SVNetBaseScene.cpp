#include "core/net/SVNetBaseScene.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVURLEncoding.h"
#include "platform/foundation/Context.h"

void SVNetBaseScene::setMyParameters(const nlohmann::ordered_json& parameters) {
    myParam_ = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
}

void SVNetBaseScene::setMyRequestHeader(const std::optional<platform::HttpHeaders>& header) {
    myHeaderParam_ = header.value_or(platform::HttpHeaders{});
}

void SVNetBaseScene::setMyRequestBody(const std::optional<SVBytes>& body) {
    myBodyData_ = body.value_or(SVBytes{});
}

std::string SVNetBaseScene::requestURL() {
    return serverBaseURL();
}

platform::HttpHeaders SVNetBaseScene::requestHeader() {
    if (myHeaderParam_) return *myHeaderParam_;
    return {{"Content-Type", "text/html;charset=utf-8"}};
}

nlohmann::ordered_json SVNetBaseScene::requestParameters() {
    if (myParam_) return *myParam_;
    return commonParameters();
}

nlohmann::ordered_json SVNetBaseScene::commonParameters() {
    auto& item = SVUserInfoData::sharedInstance().mouseInfoItem();
    nlohmann::ordered_json parameters;
    parameters["vid"] = std::to_string(static_cast<int>(item.vid()));
    parameters["pid"] = std::to_string(static_cast<int>(item.pid()));
    parameters["sn"] = item.sn();
    parameters["channelName"] = "SV";
    parameters["macAddr"] = NSStringQZ::sv_getMacAddress().value_or(std::string());
    parameters["clientversion"] = platform::Context::current().config().value("shortVersion");
    return parameters;
}

std::string SVNetBaseScene::serverBaseURL() {
    return configuredURL("SVServerBaseURL");
}

std::string SVNetBaseScene::formatURL(const std::string& base, std::string_view format,
                                      std::initializer_list<std::string> values) {
    std::string url = base;
    auto value = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%@") == 0 && value != values.end()) {
            url += SVURLEncoding::queryValue(*value++);
            ++i;
        } else {
            url += format[i];
        }
    }
    return url;
}

std::string SVNetBaseScene::serverURL(std::string_view format, std::initializer_list<std::string> values) {
    return formatURL(serverBaseURL(), format, values);
}

std::string SVNetBaseScene::configuredURL(const std::string& key) {
    return platform::Context::current().config().value(key);
}

std::string SVNetBaseScene::deviceSn() {
    return SVUserInfoData::sharedInstance().mouseInfoItem().sn();
}
