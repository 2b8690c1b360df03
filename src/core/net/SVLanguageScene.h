// The server's language list; the product code is kept for the sender but not sent.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVLanguageScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, productCode, setProductCode, {})

public:
    std::string requestURL() override { return serverURL("/languages"); }
};
