#include "settings/SearchEngineView.h"

#include "core/SVLanguageManager.h"

std::shared_ptr<SearchEngineView> SearchEngineView::create() {
    auto view = std::make_shared<SearchEngineView>();
    view->init();
    return view;
}

std::vector<std::string> SearchEngineView::names() {
    return SVLanguageManager::sharedInstance().readSearchEngineNameList();
}

std::uint64_t SearchEngineView::chosenIndex() {
    return SVLanguageManager::sharedInstance().searchEngineTag();
}

void SearchEngineView::picked(std::int64_t index) {
    SVLanguageManager::sharedInstance().setSearchEngineTag(static_cast<std::uint64_t>(index));
}
