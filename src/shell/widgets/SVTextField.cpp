#include "shell/widgets/SVTextField.h"

#include "shell/widgets/SVBaseTextFieldCell.h"
#include "shell/widgets/SVKitColors.h"

namespace {
constexpr ui::Color kClear{0, 0, 0, 0};
}

SVTextField::SVTextField(ui::Rect frame) : ui::TextField(frame) {
    setEditable(true);
    setSelectable(true);
    setStringValue("");
    setWantsLayer(true);
    layer().setBackgroundColor(kClear);
    setBackgroundColor(kClear);
    setBezeled(true);
    setBordered(false);
}

ui::Rect SVTextField::textRect(ui::Rect bounds) const {
    return SVBaseTextFieldCell::textRect(*this, bounds);
}

bool SVTextField::becomeFirstResponder() {
    const bool accepted = ui::TextField::becomeFirstResponder();
    if (accepted && currentEditor()) currentEditor()->setInsertionPointColor(svkit::kTeal);
    return accepted;
}
