// The base of the account service's requests: its replies carry "statusCode" (200 for success),
// "message" and "data" in place of the standard envelope.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVAccountBaseScene : public SVNetBaseScene {
public:
    std::string resultCodeParsingField() override { return "statusCode"; }
    std::int64_t resultSuccessCode() override { return 200; }
    std::string resultMessageParsingField() override { return "message"; }
};
