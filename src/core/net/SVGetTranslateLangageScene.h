// The translator's language list for the app key; international receivers ask for the list outside China.
#pragma once

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVNetBaseScene.h"

class SVGetTranslateLangageScene : public SVNetBaseScene {
public:
    std::string requestURL() override {
        const bool international = SVUserInfoData::sharedInstance().mouseInfoItem().mouseSource() == 1;
        return serverURL(international ? "/transLanguages?appkey=%@&region=out" : "/transLanguages?appkey=%@",
                         {SVUserInfoData::sharedInstance().appKey()});
    }
};
