// The model-info request: the server's configuration for the attached model (key layout, language lists,
// service keys, feature switches, AI page address). A forced refresh is asked for by one request only.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVGetCustomerKeyScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, productCode, setProductCode, {})
    SV_PROPERTY(std::string, languageCode, setLanguageCode, {})
    SV_PROPERTY(std::string, sn, setSn, {})
    SV_PROPERTY(std::string, modelId, setModelId, {})

public:
    // Takes the product code, UI language and serial number from the stores, and reads and clears the
    // force flag.
    std::string requestURL() override;
};
