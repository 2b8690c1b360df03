// Port to the dialogs the desktop draws itself: alerts, open and save panels, the colour panel. Each
// call returns at once; the server calls the completion on the main thread when the user has answered.
#pragma once

#include "platform/ui/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Alert;
class ColorPanel;
class OpenPanel;
class SavePanel;
class Window;

class DialogServer {
public:
    virtual ~DialogServer() = default;

    // `parent` is the window the alert or panel is a sheet of; none for a free-standing one.
    // The alert's answer is the response number of the chosen button.
    virtual void runAlert(const Alert& alert, Window* parent, std::function<void(int response)> done) = 0;
    // The chosen paths; empty when cancelled.
    virtual void runOpenPanel(const OpenPanel& panel, Window* parent,
                              std::function<void(std::vector<std::string> paths)> done) = 0;
    // The chosen path; empty when cancelled.
    virtual void runSavePanel(const SavePanel& panel, Window* parent,
                              std::function<void(std::string path)> done) = 0;
    // Shows the colour panel with its colour; the server reports each colour the user picks to the panel.
    virtual void showColorPanel(ColorPanel& panel) = 0;
    virtual void closeColorPanel(ColorPanel& panel) = 0;
};

} // namespace ui
