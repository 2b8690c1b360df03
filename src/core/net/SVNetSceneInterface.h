// What the HTTP client asks of a request description while it builds a request and unwraps its reply:
// the address, method, header fields, parameters, body, time-out, reply kind and reply field names.
#pragma once

#include "platform/http/HttpTransport.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using SVBytes = std::vector<std::uint8_t>;

class SVNetSceneInterface {
public:
    // The reply kinds of resultBackType().
    enum ResultBackType : std::int64_t {
        kWholeReply = 0,
        kWholeReplyUnlessRefused = 1,
        kEnvelopeData = 2,
        kTranslatorText = 3,
        kSemanticValue = 4,
    };

    virtual ~SVNetSceneInterface() = default;

    // A null object stands for "nothing given": the description then sends no parameters at all.
    virtual void setMyParameters(const nlohmann::ordered_json& parameters) = 0;
    virtual void setMyRequestHeader(const std::optional<platform::HttpHeaders>& header) = 0;
    virtual void setMyRequestBody(const std::optional<SVBytes>& body) = 0;

    virtual std::string schema() = 0;
    virtual std::string requestURL() = 0;
    virtual std::string httpMethod() = 0;
    virtual platform::HttpHeaders requestHeader() = 0;
    // An object of texts (or other JSON scalars) keyed by parameter name, in the order they go out.
    virtual nlohmann::ordered_json requestParameters() = 0;
    virtual std::optional<SVBytes> requestBody() = 0;
    virtual std::int64_t timeOutInterval() = 0;
    virtual std::int64_t resultBackType() = 0;
    virtual std::string resultCodeParsingField() = 0;
    virtual std::int64_t resultSuccessCode() = 0;
    virtual std::string resultMessageParsingField() = 0;
    virtual std::string resultDataOneFloorParsingField() = 0;
    virtual std::string resultDataTwoFloorParsingField() = 0;
};
