// The direct service calls that upload or post by hand: the two OCR uploads and the speech-chip token.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVMultipartForm.h"
#include "core/net/SVNetBaseScene.h"
#include "platform/foundation/Context.h"

namespace {

using json = nlohmann::ordered_json;

std::string configured(const std::string& key) {
    return platform::Context::current().config().value(key);
}

std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string textOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

json fieldOf(const json& value, const char* name) {
    return value.is_object() ? value.value(name, json()) : json();
}

// Each text goes on a line of its own once there is text before it; leading empty texts leave no line.
void appendLine(std::string& lines, const std::string& text) {
    lines = lines.empty() ? text : lines + "\n" + text;
}

platform::HttpRequest post(std::string url, platform::HttpHeaders headers, std::string body) {
    platform::HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.timeout = SVHttpRequestManager::kDefaultTimeout;
    return request;
}

platform::HttpRequest postForm(std::string url, const SVMultipartForm& form,
                               platform::HttpHeaders headers = {}) {
    headers.insert(headers.begin(), {"Content-Type", form.contentType()});
    return post(std::move(url), std::move(headers), form.body());
}

// {"data": {"words": [{"text": ...}, ...]}}
SVHttpOutcome readWords(const json& reply) {
    const json data = fieldOf(reply, "data");
    if (!data.is_object()) return {false, reply};
    std::string lines;
    const json words = fieldOf(data, "words");
    if (words.is_array())
        for (const auto& word : words)
            appendLine(lines, textOf(fieldOf(word, "text")));
    return {true, lines};
}

// {"data": {"document": {"blocks": [{"lines": [{"text": ...}, ...]}, ...]}}}
SVHttpOutcome readDocument(const json& reply) {
    const json data = fieldOf(reply, "data");
    if (!data.is_object()) return {false, reply};
    std::string lines;
    const json blocks = fieldOf(fieldOf(data, "document"), "blocks");
    if (blocks.is_array())
        for (const auto& block : blocks) {
            const json blockLines = fieldOf(block, "lines");
            appendLine(lines, blockLines.is_array() && !blockLines.empty()
                                  ? textOf(fieldOf(blockLines[0], "text"))
                                  : std::string());
        }
    return {true, lines};
}

// A token reply without a token gives nothing to sign the AI page with, so it is a failure.
SVHttpOutcome readToken(const json& reply) {
    const json token = fieldOf(reply, "token");
    if (!token.is_string()) return {false, reply};
    const json expireAt = fieldOf(reply, "expireAt");
    const std::string expiry = expireAt.is_string()   ? expireAt.get<std::string>()
                               : expireAt.is_number() ? expireAt.dump()
                                                      : std::string();
    auto& store = SVUserInfoData::sharedInstance();
    store.setIFlytekChip_token(token.get<std::string>());
    store.setIFlytekChip_tokenExpireAt(expiry);
    return {true, token};
}

} // namespace

void SVHttpRequestManager::brellixOcrWithBase64ImageData(const std::vector<std::uint8_t>& image,
                                                         SVHttpCallback callback) {
    if (refusedOffline(callback, true)) return;
    SVMultipartForm form;
    form.addField("language",
                  SVLanguageManager::sharedInstance().readToScreenshotsTranslateFromLanguageCode());
    form.addFile("file", NSStringQZ::getTimeStr() + ".png", "image", asText(image));
    sendDirect(postForm(SVNetBaseScene::serverBaseURL() + "/ocr", form), std::move(callback), readWords);
}

void SVHttpRequestManager::getIFlytekTokenWithCallback(SVHttpCallback callback) {
    if (refusedOffline(callback, true)) return;
    auto& store = SVUserInfoData::sharedInstance();
    json body;
    body["productId"] = configured("SVIFlytekTokenProductId");
    body["deviceId"] = store.IFlytekChip_DeviceID().value_or(std::string());
    body["curtime"] = store.IFlytekChip_time();
    body["checksum"] = store.IFlytekChip_AuthDataStr().value_or(std::string());
    sendDirect(post(configured("SVIFlytekTokenServiceURL") + "/v1/auth/tokens",
                    {{"Content-Type", "application/json"}}, NSStringQZ::convertToJsonData(body)),
               std::move(callback), readToken);
}

void SVHttpRequestManager::ocrWithBase64ImageData(const std::vector<std::uint8_t>& image,
                                                  SVHttpCallback callback) {
    if (refusedOffline(callback, true)) return;
    auto& store = SVUserInfoData::sharedInstance();
    const std::string time = NSStringQZ::getTimeStr();
    const std::string param = NSStringQZ::sv_base64EncodeString(
        NSStringQZ::convertToJsonData(json{{"engine_type", "recognize_document"}}));
    // The vendor's request signing: the app key never travels itself, only its digest with the time.
    const std::string checkSum =
        NSStringQZ::sv_md5(store.xunFeiAppKey().value_or(std::string()) + time + param);
    SVMultipartForm form;
    form.addField("engine_type", "recognize_document");
    form.addField("image", NSStringQZ::sv_base64EncodeString(asText(image)));
    sendDirect(postForm(configured("SViFlytekWebApiURL") + "/v1/service/v1/ocr/recognize_document", form,
                        {{"X-Appid", store.xunFeiAppId().value_or(std::string())},
                         {"X-CurTime", time},
                         {"X-Param", param},
                         {"X-CheckSum", checkSum}}),
               std::move(callback), readDocument);
}
