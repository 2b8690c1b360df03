#include "core/net/SVGetCustomerKeyScene.h"

#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"

std::string SVGetCustomerKeyScene::requestURL() {
    auto& store = SVUserInfoData::sharedInstance();
    auto& item = store.mouseInfoItem();
    setProductCode(store.productCode());
    if (productCode().empty()) setProductCode(std::to_string(item.mouseType()));
    setLanguageCode(SVLanguageManager::sharedInstance().readUILanguageCode());
    setSn(item.sn());
    const bool force = store.isForceGetRequest();
    if (force) store.setIsForceGetRequest(false);
    // The computer's Ethernet address text comes with the tool manager's system information; until then
    // the server gets the empty text it already accepts for a computer without one.
    const std::string mac;
    return serverURL(
        "/getModelInfo?productCode=%@&languageCode=%@&sno=%@&id=%@&mac=%@&firmwareVersion=%@&forceUpdate=%@",
        {productCode(), languageCode(), sn(), modelId(), mac, item.firmwareVersion(), force ? "1" : "0"});
}
