// The presentation-pointer settings page (page tag 7).
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class LaserPenSettingViewController : public SVBaseViewController {};
