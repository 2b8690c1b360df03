// The app-key request of the diagnostics pane, which only tells whether the back-end server answers; the
// channel follows the receiver's edition.
#pragma once

#include "core/net/SVNetBaseScene.h"

class SVGetAppKeyScene : public SVNetBaseScene {
public:
    std::string requestURL() override;
};
