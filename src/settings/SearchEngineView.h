// The voice-search engine panel: the web search site the voice search opens, stored by the language
// manager as its search-engine index.
#pragma once

#include "settings/SVTitledPopUpView.h"

class SearchEngineView : public SVTitledPopUpView {
public:
    static std::shared_ptr<SearchEngineView> create();

    SVPopUpButton& engineBtn() { return popUpButton(); }

protected:
    const char* titleKey() const override { return "语音搜索引擎"; }
    std::vector<std::string> names() override;
    std::uint64_t chosenIndex() override;
    void picked(std::int64_t index) override;
};
