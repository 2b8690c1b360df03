// The base of every panel: it follows a change of the UI language from the moment it exists, running the
// panel's configTitle on each "kUpdateTitleNotification". The three hooks are the panel's to fill and to
// call; the base calls none of them itself.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/View.h"

class SVBaseView : public ui::View {
public:
    explicit SVBaseView(ui::Rect frame = {});

    // Creates the subviews and their constraints.
    virtual void configUI() {}
    // Loads the data and registers the panel's own observers.
    virtual void configData() {}
    // Sets every text the user sees from the current UI language; safe to run again and again.
    virtual void configTitle() {}

private:
    // Dies with the panel, so no notification reaches a destroyed one.
    platform::ObserverToken titleObserver_;
};
