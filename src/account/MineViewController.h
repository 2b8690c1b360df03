// The account page (page tag 4), which no sidebar entry selects; the shell asks it for the signed-in
// user's information whenever it is shown. For now it is the empty base page.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class MineViewController : public SVBaseViewController {
public:
    // Asks the server for the signed-in user's information; nothing to ask with no header built.
    virtual void getUserInfo() {}
};
