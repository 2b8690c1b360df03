// The voice-command settings page (page tag 3).
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class PersonalitySettingViewController : public SVBaseViewController {};
