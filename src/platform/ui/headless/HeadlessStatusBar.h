// The status area of tests: it keeps the items in the order they were added, counts their changes and
// puts their icons side by side in the primary screen's menu bar, 24 points apart from its right end.
#pragma once

#include "platform/ui/StatusBar.h"

#include <vector>

namespace ui::headless {

class HeadlessStatusBar : public StatusBar {
public:
    static constexpr Rect kFirstIcon{1380, 876, 22, 22};

    void addItem(StatusItem& item) override { items_.push_back(&item); }
    void itemDidChange(StatusItem&) override { ++changes_; }
    void removeItem(StatusItem& item) override;
    Rect frameOf(const StatusItem& item) const override;
    bool isAvailable() const override { return available_; }
    // A desktop without a tray.
    void setAvailable(bool available) { available_ = available; }
    bool knowsFrameOf(const StatusItem& item) const override {
        return frameKnown_ && !frameOf(item).isEmpty();
    }
    // A tray that does not say where its icons are.
    void setFrameKnown(bool known) { frameKnown_ = known; }

    const std::vector<StatusItem*>& items() const { return items_; }
    int changes() const { return changes_; }

private:
    std::vector<StatusItem*> items_;
    int changes_ = 0;
    bool available_ = true;
    bool frameKnown_ = true;
};

} // namespace ui::headless
