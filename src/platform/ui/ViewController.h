// Owns a page's view, created on first use: loadView makes it (a plain view unless overridden), then
// viewDidLoad runs once, so a page builds itself only when it is first shown.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace ui {

class ViewController {
public:
    virtual ~ViewController() = default;

    const std::shared_ptr<View>& view();
    void setView(std::shared_ptr<View> view) { view_ = std::move(view); }
    bool isViewLoaded() const { return view_ != nullptr; }

protected:
    virtual void loadView() { view_ = std::make_shared<View>(); }
    virtual void viewDidLoad() {}

private:
    std::shared_ptr<View> view_;
};

} // namespace ui
