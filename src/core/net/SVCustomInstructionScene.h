// The attached device's own voice commands, asked for by serial number; the whole reply is the result.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVCustomInstructionScene : public SVNetBaseScene {
public:
    std::string requestURL() override { return serverURL("/deviceCmd?sn=%@", {deviceSn()}); }
    nlohmann::ordered_json requestParameters() override { return nlohmann::ordered_json::object(); }
    std::int64_t resultBackType() override { return kWholeReplyUnlessRefused; }
};
