// The permission window's controller: it checks what the desktop must grant the app (typing into other
// applications, listening to input, reading the screen) and shows what is missing. For now the check
// finds nothing to ask for; the window comes with its page.
#pragma once

class SVAuthorityManagementWindowController {
public:
    virtual ~SVAuthorityManagementWindowController() = default;
    static SVAuthorityManagementWindowController& sharedInstance();

    // `showWindow`: bring the window forward when something is missing.
    virtual void checkPermission(bool showWindow);
};
