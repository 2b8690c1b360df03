#include "shell/widgets/SVBaseViewController.h"

#include "shell/widgets/SVTitleObserver.h"

void SVBaseViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    titleObserver_ = observeTitleChanges([this] { configTitle(); });
}
