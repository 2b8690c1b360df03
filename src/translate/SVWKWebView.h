// A web view that takes files dragged onto it and hands their addresses to its read delegate, which it
// holds weakly; the page itself never sees the drop.
#pragma once

#include "platform/ui/DraggingDestination.h"
#include "platform/ui/WebView.h"
#include "translate/VTReadFileViewDelegate.h"

#include <memory>

class SVWKWebView : public ui::WebView, public ui::DraggingDestination {
public:
    explicit SVWKWebView(ui::Rect frame, ui::WebViewConfiguration configuration = {});

    std::shared_ptr<VTReadFileViewDelegate> readDelegate() const { return readDelegate_.lock(); }
    void setReadDelegate(const std::shared_ptr<VTReadFileViewDelegate>& delegate) {
        readDelegate_ = delegate;
    }

    ui::DragOperation draggingEntered(const ui::DraggingInfo& info) override;
    bool prepareForDragOperation(const ui::DraggingInfo& info) override;
    bool performDragOperation(const ui::DraggingInfo&) override { return true; }

private:
    std::weak_ptr<VTReadFileViewDelegate> readDelegate_;
};
