// A translation by the back-end server: the app key, the source ("auto" when none is given) and target
// languages and the text; the reply's "data" holds "text" and "transText".
#pragma once

#include "core/SVProperty.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVNetBaseScene.h"

class SVTranslateScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, fromLanguage, setFromLanguage, {})
    SV_PROPERTY(std::string, toLanguage, setToLanguage, {})
    SV_PROPERTY(std::string, text, setText, {})

public:
    std::string requestURL() override {
        const std::string from = fromLanguage().empty() ? "auto" : fromLanguage();
        return serverURL("/translate?appkey=%@&from=%@&to=%@&text=%@",
                         {SVUserInfoData::sharedInstance().appKey(), from, toLanguage(), text()});
    }
};
