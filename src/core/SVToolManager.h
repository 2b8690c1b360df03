// The app's grab-bag of utilities, one instance for the process: typing into other applications through
// the general pasteboard and synthetic keys, recorded shortcuts, copying the selection, small text checks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class SVToolManager {
public:
    virtual ~SVToolManager() = default;
    static SVToolManager& sharedInstance();

    // --- keys and pasteboard ---
    // Puts the text on the general pasteboard and types Command+V (press and release), so the focused
    // application pastes it. Nothing is typed when the text could not be put there.
    virtual void copyAndPaste(const std::string& text);
    // Types a shortcut recorded as JSON: {"keyCode": 35, "modifierFlagsString": "⌃⌘", ...}. A text that is
    // not such an object is logged and types nothing.
    virtual void handleShortcut(const std::string& shortcutJSON);
    // Copies the focused application's selection and, 100 ms later, hands it to the callback; when no
    // visible text came back, the pasteboard gets its earlier text again and the callback is not called.
    static void getText(std::function<void(const std::string&)> callback);
    // The HID keyboard usage of a one-character key name ("a" or "A" gives 4, ":" 51); 0 for other texts.
    static std::int64_t keyCodeForString(const std::string& text);
    // Each UTF-16 unit of the text as a decimal number and one blank: "1A" gives "49 65 ".
    static std::string convertASCII(const std::string& text);

    // --- text ---
    // Whether anything is left once blanks and line breaks are taken away.
    static bool isHaveText(const std::string& text);
};
