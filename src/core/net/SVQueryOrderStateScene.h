// The state of a purchase order on the account service.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVAccountBaseScene.h"

class SVQueryOrderStateScene : public SVAccountBaseScene {
    SV_PROPERTY(std::string, orderNo, setOrderNo, {})

public:
    std::string requestURL() override { return serverURL("/queryOrderStatus?orderNo=%@", {orderNo()}); }
};
