// A window controller with one web view filling its window and no behaviour of its own.
#pragma once

#include "platform/ui/WebView.h"
#include "platform/ui/WindowController.h"

#include <memory>

class SVNewWebWindowController : public ui::WindowController {
public:
    // Made with the window.
    const std::shared_ptr<ui::WebView>& webView() {
        window();
        return webView_;
    }

protected:
    void loadWindow() override;

private:
    std::shared_ptr<ui::WebView> webView_;
};
