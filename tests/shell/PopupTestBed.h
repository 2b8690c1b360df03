// The popup facade on the headless toolkit, with its popup at hand, for the popup's tests.
#pragma once

#include "platform/ui/headless/UiDriver.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVPopupWindowTool.h"
#include "support/TestContext.h"

#include <string>

namespace shelltest {

struct PopupBed {
    platform::TestContext context;
    ui::headless::UiDriver ui;
    SVPopupWindowTool& tool = SVPopupWindowTool::sharedInstance();
    SVPopupWindow& popup() { return tool.popupWindow(); }
    SVPopContentView& content() { return popup().popContentView(); }
};

inline std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace shelltest
