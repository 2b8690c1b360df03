// The application's delegate. For now it carries what the core services reach of it: sheets on the main
// window (`window`); start-up, the status item and the device observers come with the shell itself.
#pragma once

#include "shell/SVAlertContent.h"

class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    static AppDelegate& sharedInstance();

    // Shows the alert as a sheet on the application's main window; a button only closes it. Until the
    // window exists the alert goes to the log, so what the user should have read is kept.
    virtual void showSheet(const SVAlertContent& alert);
};
