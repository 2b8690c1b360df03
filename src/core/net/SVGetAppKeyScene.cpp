#include "core/net/SVGetAppKeyScene.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"

std::string SVGetAppKeyScene::requestURL() {
    switch (SVUserInfoData::sharedInstance().mouseInfoItem().mouseSource()) {
    case 1:
        return serverURL("/appkeys?channelName=sorvane_out");
    case 2:
        return serverURL("/appkeys?channelName=sorvane_asia");
    default:
        return serverURL("/appkeys?channelName=sorvane");
    }
}
