// One cell of a collection view: a view that the grid places, reuses under its identifier and tells when
// it becomes selected or stops being so.
#pragma once

#include "platform/ui/View.h"

#include <string>

namespace ui {

class CollectionViewItem : public View {
public:
    explicit CollectionViewItem(Rect frame = {}) : View(frame) {}

    bool isSelected() const { return selected_; }
    // Subclasses show the selection; they call this first so the state is current.
    virtual void setSelected(bool selected) { selected_ = selected; }

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }

private:
    bool selected_ = false;
    std::string reuseIdentifier_;
};

} // namespace ui
