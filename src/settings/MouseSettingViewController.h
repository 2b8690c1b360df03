// The key-function page (page tag 0): what each key of the mouse does.
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class MouseSettingViewController : public SVBaseViewController {};
