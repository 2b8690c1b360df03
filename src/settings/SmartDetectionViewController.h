// The diagnostics page (page tag 5), which no sidebar entry selects.
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class SmartDetectionViewController : public SVBaseViewController {};
