// The access token of Baidu's speech service (OAuth 2.0); its reply has no code or message field, and the
// token is the result.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVBaiduAccessNetScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return configuredURL("SVBaiduOAuthURL") + "/oauth/2.0/token?"; }
    platform::HttpHeaders requestHeader() override {
        return {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}};
    }
    std::string resultCodeParsingField() override { return ""; }
    std::string resultMessageParsingField() override { return ""; }
    std::string resultDataOneFloorParsingField() override { return "access_token"; }
};
