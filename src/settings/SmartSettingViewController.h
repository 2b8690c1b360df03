// The voice-input, translation and search settings page (page tag 1).
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class SmartSettingViewController : public SVBaseViewController {};
