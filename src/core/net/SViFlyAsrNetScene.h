// The iFlytek web API's dictation: audio in the body (given by the sender), the text in "data".
#pragma once

#include "core/net/SVNetBaseScene.h"

class SViFlyAsrNetScene : public SVNetBaseScene {
public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override { return configuredURL("SViFlytekWebApiURL") + "/v1/service/v1/iat"; }
    std::string resultCodeParsingField() override { return "code"; }
    std::string resultMessageParsingField() override { return "desc"; }
};
