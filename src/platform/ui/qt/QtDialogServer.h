// Alerts, open and save panels and the colour panel as Qt dialogs: alerts are window-modal message boxes
// on their window's native window (buttons in the order added, the first the default), panels are file
// dialogs, the colour panel a colour dialog that reports every colour the user settles on.
#pragma once

#include "platform/ui/DialogServer.h"

#include <QPointer>

class QColorDialog;
class QWidget;

namespace ui::qt {

class QtWindowServer;

class QtDialogServer : public DialogServer {
public:
    explicit QtDialogServer(QtWindowServer& windows) : windows_(windows) {}
    ~QtDialogServer() override;

    void runAlert(const Alert& alert, Window* parent, std::function<void(int)> done) override;
    void runOpenPanel(const OpenPanel& panel, Window* parent,
                      std::function<void(std::vector<std::string>)> done) override;
    void runSavePanel(const SavePanel& panel, Window* parent, std::function<void(std::string)> done) override;
    void showColorPanel(ColorPanel& panel) override;
    void closeColorPanel(ColorPanel& panel) override;

private:
    QWidget* parentOf(Window* window) const;

    QtWindowServer& windows_;
    QPointer<QColorDialog> colorDialog_;
};

} // namespace ui::qt
