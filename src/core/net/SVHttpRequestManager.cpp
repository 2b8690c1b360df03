#include "core/net/SVHttpRequestManager.h"

#include "core/HNLLocalizedString.h"
#include "core/net/SVReplyUnwrapper.h"
#include "core/net/SVURLEncoding.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Reachability.h"

#include <strings.h>

namespace {

void deliver(const SVHttpCallback& callback, const SVHttpOutcome& outcome) {
    if (callback) callback(outcome.success, outcome.result);
}

// libcurl would refuse anything else; we refuse it before it gets that far.
bool isHttpURL(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"})
        if (url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.c_str(), scheme.size()) == 0)
            return url[scheme.size()] != '/';
    return false;
}

} // namespace

SVHttpRequestManager& SVHttpRequestManager::sharedInstance() {
    return platform::Context::current().shared<SVHttpRequestManager>();
}

platform::HttpTransport& SVHttpRequestManager::urlSessionManager() {
    return platform::Context::current().service<platform::HttpTransport>();
}

bool SVHttpRequestManager::validNetworkIsNotReable() {
    auto& context = platform::Context::current();
    return context.hasService<platform::Reachability>() &&
           !context.service<platform::Reachability>().isReachable();
}

bool SVHttpRequestManager::refusedOffline(const SVHttpCallback& callback, bool asText) {
    if (!validNetworkIsNotReable()) return false;
    const std::string text = HNLLocalizedString::hnlAppLocalizedString("请检查网络");
    const SVHttpOutcome outcome{false, asText ? SVHttpResult(nlohmann::ordered_json(text))
                                              : SVHttpResult(SVError{text, SVReplyUnwrapper::kNotConnected})};
    platform::Context::current().runLoop().runOnMain([callback, outcome] { deliver(callback, outcome); });
    return true;
}

void SVHttpRequestManager::httpRequestWithScene(std::shared_ptr<SVNetSceneInterface> scene,
                                                SVHttpCallback callback) {
    if (refusedOffline(callback, false)) return;
    platform::HttpRequest request;
    request.method = scene->httpMethod();
    // Asked once: several descriptions change their own values, or a store's, while they answer.
    const std::string url = SVURLEncoding::address(scene->requestURL());
    // An address that names the device already says all the server needs to know about it.
    const auto parameters =
        url.find("sn=") != std::string::npos ? nlohmann::ordered_json::object() : scene->requestParameters();
    // Parameters travel in the query of a GET only; other methods carry their data in the address.
    request.url = request.method == "GET" ? SVURLEncoding::appendQuery(url, parameters) : url;
    request.timeout = static_cast<double>(scene->timeOutInterval());
    request.headers = scene->requestHeader();
    if (const auto body = scene->requestBody()) request.body.assign(body->begin(), body->end());
    if (!isHttpURL(request.url)) {
        const SVHttpOutcome refused{
            false, SVError{"Request failed: not an http or https address", SVReplyUnwrapper::kBadURL}};
        platform::Context::current().runLoop().post([callback, refused] { deliver(callback, refused); });
        return;
    }
    urlSessionManager().send(std::move(request), [scene, callback](platform::HttpResponse response) {
        deliver(callback, SVReplyUnwrapper::unwrap(*scene, response));
    });
}

void SVHttpRequestManager::sendDirect(platform::HttpRequest request, SVHttpCallback callback,
                                      std::function<SVHttpOutcome(const nlohmann::ordered_json&)> read) {
    urlSessionManager().send(std::move(request), [callback, read](platform::HttpResponse response) {
        const SVHttpResult body = SVReplyUnwrapper::readJSON(response, SVReplyUnwrapper::kDirectTypes);
        if (const auto* error = std::get_if<SVError>(&body)) return deliver(callback, {false, *error});
        deliver(callback, read(std::get<nlohmann::ordered_json>(body)));
    });
}
