#include "translate/SVWKWebView.h"

SVWKWebView::SVWKWebView(ui::Rect frame, ui::WebViewConfiguration configuration)
    : ui::WebView(frame, std::move(configuration)) {
    registerForDraggedTypes({ui::kFileURLDragType});
}

// Linking asks the reader; copying is offered as it is; anything else is no offer.
ui::DragOperation SVWKWebView::draggingEntered(const ui::DraggingInfo& info) {
    if (!info.hasFiles()) return ui::DragOperations::None;
    if (info.sourceOperationMask & ui::DragOperations::Link) {
        auto reader = readDelegate();
        return reader ? reader->quaryDragOperation(info.fileURLs()) : ui::DragOperations::None;
    }
    if (info.sourceOperationMask & ui::DragOperations::Copy) return ui::DragOperations::Copy;
    return ui::DragOperations::None;
}

// The drop is taken in every case; only file addresses go on, and only to a reader.
bool SVWKWebView::prepareForDragOperation(const ui::DraggingInfo& info) {
    const auto files = info.fileURLs();
    auto reader = readDelegate();
    if (!files.empty() && reader) reader->receivedFileUrlList(files);
    return true;
}
