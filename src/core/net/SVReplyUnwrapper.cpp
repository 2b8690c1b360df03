#include "core/net/SVReplyUnwrapper.h"

#include "core/HNLLocalizedString.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using json = nlohmann::ordered_json;

std::string mimeType(const platform::HttpResponse& response) {
    std::string type = response.header("Content-Type");
    type = type.substr(0, type.find(';'));
    type.erase(type.find_last_not_of(" \t") + 1);
    type.erase(0, std::min(type.find_first_not_of(" \t"), type.size()));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}

// A field of an object; the fields of anything else read as absent.
json fieldOf(const json& value, const std::string& name) {
    if (!value.is_object()) return nullptr;
    const auto it = value.find(name);
    return it == value.end() ? json() : *it;
}

// The code as a number: a JSON number or a text holding one; absent and null read as 0. None for a list
// or an object, which no server sends as a code.
std::optional<std::int64_t> codeOf(const json& value) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    if (value.is_null()) return 0;
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), most));
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) return 0;
        return static_cast<std::int64_t>(std::clamp(number, -9.2e18, 9.2e18));
    }
    if (value.is_string()) return platform::integerValue(value.get<std::string>());
    return std::nullopt;
}

std::string messageOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

SVHttpOutcome malformed(const std::string& what) {
    platform::Log::write("server reply dropped: " + what);
    return SVReplyUnwrapper::systemError();
}

// Empty when the reply's code is `expected`; otherwise the refusal with the server's message and code.
std::optional<SVHttpOutcome> refusal(SVNetSceneInterface& scene, const json& reply, std::int64_t expected) {
    const std::string field = scene.resultCodeParsingField();
    const auto code = field.empty() ? std::optional<std::int64_t>(0) : codeOf(fieldOf(reply, field));
    if (!code) return malformed("its code field \"" + field + "\" holds neither a number nor a text");
    if (*code == expected) return std::nullopt;
    return SVHttpOutcome{false, SVError{messageOf(fieldOf(reply, scene.resultMessageParsingField())), *code}};
}

SVHttpOutcome envelopeData(SVNetSceneInterface& scene, const json& reply) {
    if (auto refused = refusal(scene, reply, scene.resultSuccessCode())) return *refused;
    const json data = fieldOf(reply, scene.resultDataOneFloorParsingField());
    const std::string inner = scene.resultDataTwoFloorParsingField();
    if (data.is_object() && !inner.empty()) return {true, fieldOf(data, inner)};
    return {true, data};
}

// Microsoft Translator's reply: [{"translations": [{"text": ...}, ...]}, ...].
SVHttpOutcome translatorText(const json& reply) {
    if (!reply.is_array()) return malformed("a translator reply that is not a list");
    if (reply.empty()) return {true, ""};
    const json translations = fieldOf(reply.front(), "translations");
    if (!translations.is_array()) return malformed("a translator reply without a \"translations\" list");
    if (translations.empty()) return {true, ""};
    return {true, fieldOf(translations.front(), "text")};
}

// The semantic service's reply: {"semantic": [{"pars": [{"value": ...}, ...]}, ...]}.
SVHttpOutcome semanticValue(SVNetSceneInterface& scene, const json& reply) {
    if (auto refused = refusal(scene, reply, 0)) return *refused;
    const json semantic = fieldOf(reply, "semantic");
    if (!semantic.is_array()) return malformed("a semantic reply without a \"semantic\" list");
    if (semantic.empty()) return {true, semantic};
    const json pars = fieldOf(semantic.front(), "pars");
    if (!pars.is_array()) return malformed("a semantic reply without a \"pars\" list");
    if (pars.empty()) return {true, semantic};
    return {true, fieldOf(pars.front(), "value")};
}

} // namespace

SVHttpResult SVReplyUnwrapper::readJSON(const platform::HttpResponse& response,
                                        std::span<const std::string_view> accepted) {
    if (!response.transferred()) return SVError{response.errorText, response.errorCode};
    if (response.status < 200 || response.status > 299)
        return SVError{"Request failed: HTTP status " + std::to_string(response.status), kBadStatus};
    // A lone blank is how some servers say "nothing"; it is no more JSON than an empty body.
    if (response.body.empty() || response.body == " ") return json();
    const std::string type = mimeType(response);
    if (std::find(accepted.begin(), accepted.end(), type) == accepted.end())
        return SVError{"Request failed: unacceptable content type \"" + type + "\"",
                       kUnacceptableContentType};
    json parsed = json::parse(response.body, nullptr, false);
    if (parsed.is_discarded()) return SVError{"The server's reply is not valid JSON", kNotJSON};
    return parsed;
}

SVHttpOutcome SVReplyUnwrapper::unwrap(SVNetSceneInterface& scene, const platform::HttpResponse& response) {
    SVHttpResult body = readJSON(response, kJSONTypes);
    if (const auto* error = std::get_if<SVError>(&body)) return {false, *error};
    const json& reply = std::get<json>(body);
    if (reply.is_null()) return systemError();
    switch (const std::int64_t kind = scene.resultBackType()) {
    case SVNetSceneInterface::kWholeReply:
        return {true, reply};
    case SVNetSceneInterface::kWholeReplyUnlessRefused:
        if (auto refused = refusal(scene, reply, 0)) return *refused;
        return {true, reply};
    case SVNetSceneInterface::kEnvelopeData:
        return envelopeData(scene, reply);
    case SVNetSceneInterface::kTranslatorText:
        return translatorText(reply);
    case SVNetSceneInterface::kSemanticValue:
        return semanticValue(scene, reply);
    default:
        return malformed("unknown reply kind " + std::to_string(kind));
    }
}

SVHttpOutcome SVReplyUnwrapper::systemError() {
    return {false, SVError{HNLLocalizedString::hnlAppLocalizedString("系统错误"), kNoContent}};
}
