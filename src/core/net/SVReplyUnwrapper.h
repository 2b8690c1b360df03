// Turns an HTTP reply into a success flag and a result: first the transfer itself (status, content type,
// JSON), then the reply kind and envelope that the request description names.
#pragma once

#include "core/net/SVHttpResult.h"
#include "core/net/SVNetSceneInterface.h"
#include "platform/http/HttpTransport.h"

#include <array>
#include <span>
#include <string_view>

class SVReplyUnwrapper {
public:
    SVReplyUnwrapper() = delete;

    // The error codes of failed transfers that are ours rather than libcurl's.
    static constexpr std::int64_t kNotConnected = -1009;
    static constexpr std::int64_t kBadURL = -1002;
    static constexpr std::int64_t kBadStatus = -1011;
    static constexpr std::int64_t kUnacceptableContentType = -1016;
    static constexpr std::int64_t kNotJSON = 3840;
    // An empty reply, or one whose shape fits no reading of its kind.
    static constexpr std::int64_t kNoContent = -2;

    // The content types that the described requests accept.
    static constexpr std::array<std::string_view, 4> kJSONTypes = {"application/json", "text/json",
                                                                   "text/plain", "text/html"};
    // The direct service calls also take "text/javascript".
    static constexpr std::array<std::string_view, 5> kDirectTypes = {
        "application/json", "text/json", "text/javascript", "text/html", "text/plain"};

    // The parsed body (null for an empty one), or the transfer's error: no connection, time-out, a status
    // outside 200 to 299, a content type outside `accepted`, a body that is not JSON.
    static SVHttpResult readJSON(const platform::HttpResponse& response,
                                 std::span<const std::string_view> accepted);
    // The whole reading of a described request's reply.
    static SVHttpOutcome unwrap(SVNetSceneInterface& scene, const platform::HttpResponse& response);
    // Failure with the localised "系统错误" and kNoContent.
    static SVHttpOutcome systemError();
};
