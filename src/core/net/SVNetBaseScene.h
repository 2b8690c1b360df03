// The base of every request description: the defaults of a back-end request (GET to the server's base
// address with the six common parameters, the standard reply envelope) and the three setters by which a
// caller replaces parameters, header fields or body. Subclasses override only what differs.
#pragma once

#include "core/net/SVNetSceneInterface.h"

#include <initializer_list>

class SVNetBaseScene : public SVNetSceneInterface {
public:
    void setMyParameters(const nlohmann::ordered_json& parameters) override;
    void setMyRequestHeader(const std::optional<platform::HttpHeaders>& header) override;
    void setMyRequestBody(const std::optional<SVBytes>& body) override;

    std::string schema() override { return "HTTP"; }
    std::string requestURL() override;
    std::string httpMethod() override { return "GET"; }
    platform::HttpHeaders requestHeader() override;
    nlohmann::ordered_json requestParameters() override;
    std::optional<SVBytes> requestBody() override { return myBodyData_; }
    std::int64_t timeOutInterval() override { return 10; }
    std::int64_t resultBackType() override { return kEnvelopeData; }
    std::string resultCodeParsingField() override { return "rc"; }
    std::int64_t resultSuccessCode() override { return 0; }
    std::string resultMessageParsingField() override { return "msg"; }
    std::string resultDataOneFloorParsingField() override { return "data"; }
    std::string resultDataTwoFloorParsingField() override { return ""; }

    const std::optional<nlohmann::ordered_json>& myParam() const { return myParam_; }
    const std::optional<platform::HttpHeaders>& myHeaderParam() const { return myHeaderParam_; }
    const std::optional<SVBytes>& myBodyData() const { return myBodyData_; }

    // The six parameters that describe the device and the app, computed from the stores at each call.
    static nlohmann::ordered_json commonParameters();
    // The back-end server's base address, which ends in "/api".
    static std::string serverBaseURL();

protected:
    // `base` followed by `format` with each "%@" replaced by the next value encoded as a query value, so
    // "&", "=", "+" and "#" inside a value cannot split or end the query.
    static std::string formatURL(const std::string& base, std::string_view format,
                                 std::initializer_list<std::string> values);
    // formatURL on the back-end server's base address.
    static std::string serverURL(std::string_view format, std::initializer_list<std::string> values = {});
    // An address of an outside service from the deployment settings.
    static std::string configuredURL(const std::string& key);
    // The attached (or last attached) device's serial number, empty when none is known.
    static std::string deviceSn();

private:
    std::optional<nlohmann::ordered_json> myParam_;
    std::optional<platform::HttpHeaders> myHeaderParam_;
    std::optional<SVBytes> myBodyData_;
};
