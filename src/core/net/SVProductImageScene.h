// The address of the attached model's picture, for the product code and the UI language.
#pragma once

#include "core/SVLanguageManager.h"
#include "core/SVProperty.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVNetBaseScene.h"

class SVProductImageScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, productCode, setProductCode, {})
    SV_PROPERTY(std::string, languageCode, setLanguageCode, {})

public:
    std::string requestURL() override {
        setProductCode(SVUserInfoData::sharedInstance().productCode());
        setLanguageCode(SVLanguageManager::sharedInstance().readUILanguageCode());
        return serverURL("/productImg?productCode=%@&languageCode=%@", {productCode(), languageCode()});
    }
};
