// A message for the user with buttons, shaped like AppKit's alert: a message, a detail text, a style, and
// buttons in the order they were added, answering 1000 for the first, 1001 for the second and so on. It
// is shown as a sheet on a window (or on its own) and reports the chosen button to a completion.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Window;

class Alert {
public:
    enum class Style { Warning, Informational, Critical };
    static constexpr int kFirstButtonReturn = 1000;
    static constexpr int kSecondButtonReturn = 1001;
    static constexpr int kThirdButtonReturn = 1002;
    using Completion = std::function<void(int response)>;

    const std::string& messageText() const { return message_; }
    void setMessageText(std::string text) { message_ = std::move(text); }
    const std::string& informativeText() const { return informative_; }
    void setInformativeText(std::string text) { informative_ = std::move(text); }
    Style alertStyle() const { return style_; }
    void setAlertStyle(Style style) { style_ = style; }
    // Returns the response number the button will answer.
    int addButtonWithTitle(std::string title);
    // In the order added; an alert without buttons shows one "OK" button of the desktop's.
    const std::vector<std::string>& buttonTitles() const { return buttons_; }

    // Shows the alert as a sheet on `window` (free-standing when none); returns at once.
    void beginSheetModalForWindow(Window* window, Completion completion);

private:
    std::string message_;
    std::string informative_;
    Style style_ = Style::Warning;
    std::vector<std::string> buttons_;
};

} // namespace ui
