// A translation by Microsoft Translator (version 3): the languages in the address, the text in the body
// given by the sender, the subscription key in the header; the result is the first translation's text.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVMicrosoftTransNetScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, fromLanguageCode, setFromLanguageCode, {})
    // Empty means the voice translation's target language.
    SV_PROPERTY(std::string, toLanguageCode, setToLanguageCode, {})

public:
    std::string httpMethod() override { return "POST"; }
    std::string requestURL() override;
    platform::HttpHeaders requestHeader() override;
    std::int64_t resultBackType() override { return kTranslatorText; }
};
