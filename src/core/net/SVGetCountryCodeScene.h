// The account service's country codes, asked for at the base address itself.
#pragma once

#include "core/net/SVAccountBaseScene.h"

class SVGetCountryCodeScene : public SVAccountBaseScene {};
