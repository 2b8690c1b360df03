#include "translate/SVNewWebWindowController.h"

namespace {
constexpr ui::Size kContentSize{800, 600};
}

void SVNewWebWindowController::loadWindow() {
    auto window = std::make_shared<ui::Window>(
        ui::Rect{{0, 0}, kContentSize}, ui::Window::Titled | ui::Window::Closable | ui::Window::Resizable);
    window->center();
    webView_ = std::make_shared<ui::WebView>(ui::Rect{{0, 0}, kContentSize});
    auto content = window->contentView();
    content->addSubview(webView_);
    webView_->make([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
    setWindow(window);
}
