// Reports the device's firmware and product code to the server after a firmware update.
#pragma once

#include "core/SVProperty.h"
#include "core/net/SVNetBaseScene.h"

class SVUploadBurnerInfoScene : public SVNetBaseScene {
    SV_PROPERTY(std::string, channel, setChannel, {})
    SV_PROPERTY(std::string, firmwareVersion, setFirmwareVersion, {})
    SV_PROPERTY(std::string, softVersion, setSoftVersion, {})

public:
    std::string requestURL() override {
        return serverURL("/addHardware?channel=%@&firmwareVersion=%@&softVersion=%@",
                         {channel(), firmwareVersion(), softVersion()});
    }
};
