// The firmware file a transfer is about to send, read and checked before the device hears of the transfer:
// a missing file shows the tip, a file that is not firmware is logged and fails the update.
#pragma once

#include "device/protocol/FirmwareFile.h"

#include <optional>
#include <string>

class FirmwareTransferFile {
public:
    // The image at `path`; nothing, once the user has been told why, when there is none to send.
    // `what` names the target in the log ("mouse", "receiver", ...).
    static std::optional<FirmwareImage> load(const std::string& path, FirmwareHeader header,
                                             const std::string& what);
};
