// A dialog in which the user picks files or folders to open, shaped like AppKit's open panel: what may be
// chosen and whether more than one; the chosen paths are read after the completion reported OK.
#pragma once

#include "platform/ui/SavePanel.h"

namespace ui {

class OpenPanel : public SavePanel {
public:
    static std::shared_ptr<OpenPanel> openPanel() { return std::make_shared<OpenPanel>(); }

    bool canChooseFiles() const { return canChooseFiles_; }
    void setCanChooseFiles(bool can) { canChooseFiles_ = can; }
    bool canChooseDirectories() const { return canChooseDirectories_; }
    void setCanChooseDirectories(bool can) { canChooseDirectories_ = can; }
    bool allowsMultipleSelection() const { return multiple_; }
    void setAllowsMultipleSelection(bool allows) { multiple_ = allows; }

    void beginSheetModalForWindow(Window* window, Completion completion) override;

private:
    bool canChooseFiles_ = true;
    bool canChooseDirectories_ = false;
    bool multiple_ = false;
};

} // namespace ui
