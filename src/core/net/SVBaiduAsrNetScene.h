// Baidu's short-speech recognition: 16 kHz PCM in the body (given by the sender), the text in "result".
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVBaiduAsrNetScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, myRequestURL, setMyRequestURL, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override {
        return myRequestURL().empty() ? configuredURL("SVBaiduAsrURL") + "/server_api" : myRequestURL();
    }
    platform::HttpHeaders requestHeader() override { return {{"Content-Type", "audio/pcm;rate=16000"}}; }
    std::string resultCodeParsingField() override { return "err_no"; }
    std::string resultMessageParsingField() override { return "err_msg"; }
    std::string resultDataOneFloorParsingField() override { return "result"; }
};
