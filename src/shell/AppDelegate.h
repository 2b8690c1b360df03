// The application's delegate. For now it carries what the core services reach of it: sheets on the main
// window (`window`); start-up, the status item and the device observers come with the shell itself.
#pragma once

#include "shell/SVAlertContent.h"

#include <functional>

class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    static AppDelegate& sharedInstance();

    // Shows the alert as a sheet on the application's main window and tells `completion`, when given,
    // which button closed it (1000 for the first, 1001 for the second ...). Until the window exists the
    // alert goes to the log, so what the user should have read is kept; such an alert is never answered.
    virtual void showSheet(const SVAlertContent& alert, std::function<void(int response)> completion = {});
};
