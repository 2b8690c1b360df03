// The lighting and handedness page (page tag 6) of the mice that have them.
// For now it is the empty base page; the shell places, shows and hides its view.
#pragma once

#include "shell/widgets/SVBaseViewController.h"

class PreferencesViewController : public SVBaseViewController {};
