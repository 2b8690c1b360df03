// The fixture of the account panels' tests: the toolkit's test bed with a window that hosts one panel
// over its whole content, laid out and on screen.
#pragma once

#include "platform/ui/TextField.h"
#include "platform/ui/UiTest.h"
#include "shell/widgets/SVKitColors.h"

class AccountTest : public ui::testing::UiTest {
protected:
    template <class Panel> std::shared_ptr<Panel> host(std::shared_ptr<Panel> panel, ui::Size size) {
        w = window({100, 100, size.width, size.height});
        panel->setFrame({0, 0, size.width, size.height});
        w->contentView()->addSubview(panel);
        ui.activate();
        w->makeKeyAndOrderFront();
        ui.settle();
        return panel;
    }
    void changeLanguage(int index);
    void typeInto(ui::TextField& field, const std::string& text) {
        ui.click(field);
        ui.type(text);
    }

    std::shared_ptr<ui::Window> w;
};
