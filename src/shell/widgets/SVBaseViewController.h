// The base of every page: once its view has loaded it follows a change of the UI language, running the
// page's configTitle on each "kUpdateTitleNotification"; a page whose view never loaded does not react.
// Pages call the hooks themselves from their viewDidLoad, after the base's.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ViewController.h"

class SVBaseViewController : public ui::ViewController {
public:
    virtual void configUI() {}
    virtual void configData() {}
    virtual void configTitle() {}

protected:
    void viewDidLoad() override;

private:
    platform::ObserverToken titleObserver_;
};
