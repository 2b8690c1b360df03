#include "core/net/SVGetCustomerKeyScene.h"

#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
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
    return serverURL(
        "/getModelInfo?productCode=%@&languageCode=%@&sno=%@&id=%@&mac=%@&firmwareVersion=%@&forceUpdate=%@",
        {productCode(), languageCode(), sn(), modelId(), SVToolManager::macAdress(), item.firmwareVersion(),
         force ? "1" : "0"});
}
