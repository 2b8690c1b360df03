// The voice commands every device has; the whole reply is the result, its "data" list the commands.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVCommonCmdListScene : public SVNetBaseScene {
public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override { return serverURL("/commonCmd"); }
    std::int64_t resultBackType() override { return kWholeReplyUnlessRefused; }
};
