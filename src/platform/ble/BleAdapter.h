// The Bluetooth LE port installed in platform::Context: makes centrals over the computer's adapter. The app
// installs the BlueZ backend, tests the fake with scripted peripherals.
#pragma once

#include "platform/ble/BleCentral.h"

#include <memory>

namespace platform {

class BleAdapter {
public:
    virtual ~BleAdapter() = default;

    // A new central whose callbacks go to `delegate` on the main run loop; the delegate outlives it.
    virtual std::unique_ptr<BleCentral> createCentral(BleCentralDelegate& delegate) = 0;
};

} // namespace platform
