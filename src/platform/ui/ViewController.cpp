/*
 * Creates the view on first access, substituting a plain View when loadView leaves none.
 */
#include "platform/ui/ViewController.h"

namespace ui {

const std::shared_ptr<View>& ViewController::view() {
    if (!view_) {
        loadView();
        if (!view_) view_ = std::make_shared<View>();
        viewDidLoad();
    }
    return view_;
}

} // namespace ui
