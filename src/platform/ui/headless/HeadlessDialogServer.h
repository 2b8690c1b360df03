// The dialogs of tests: alerts and panels wait, as the user would see them, until the test answers them
// through the driver; the colour panel records whether it shows.
#pragma once

#include "platform/ui/Alert.h"
#include "platform/ui/DialogServer.h"

#include <deque>
#include <optional>

namespace ui::headless {

class HeadlessDialogServer : public DialogServer {
public:
    // What an alert showed, and where.
    struct ShownAlert {
        std::string message;
        std::string informative;
        Alert::Style style = Alert::Style::Warning;
        std::vector<std::string> buttons;
        Window* parent = nullptr;
        std::function<void(int)> done;
    };
    struct ShownPanel {
        bool open = true;
        bool canChooseFiles = false;
        bool canChooseDirectories = false;
        std::string prompt;
        Window* parent = nullptr;
        std::function<void(std::vector<std::string>)> done;
        // The file name a save panel proposed.
        std::string name;
    };

    void runAlert(const Alert& alert, Window* parent, std::function<void(int)> done) override;
    void runOpenPanel(const OpenPanel& panel, Window* parent,
                      std::function<void(std::vector<std::string>)> done) override;
    void runSavePanel(const SavePanel& panel, Window* parent, std::function<void(std::string)> done) override;
    void showColorPanel(ColorPanel& panel) override { colorPanel_ = &panel; }
    void closeColorPanel(ColorPanel&) override { colorPanel_ = nullptr; }

    // The oldest alert or panel still waiting, if any.
    const ShownAlert* alert() const { return alerts_.empty() ? nullptr : &alerts_.front(); }
    const ShownPanel* panel() const { return panels_.empty() ? nullptr : &panels_.front(); }
    // Answers the oldest alert with its button at `index` (0 is the first added); false when none waits
    // or it has no such button.
    bool answerAlert(std::size_t index);
    // Answers the oldest panel; no paths is Cancel.
    bool answerPanel(std::vector<std::string> paths);
    ColorPanel* colorPanel() const { return colorPanel_; }

private:
    std::deque<ShownAlert> alerts_;
    std::deque<ShownPanel> panels_;
    ColorPanel* colorPanel_ = nullptr;
};

} // namespace ui::headless
