#include "device/update/FirmwareTransferFile.h"

#include "core/HNLLocalizedString.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "platform/foundation/Log.h"
#include "shell/SVPopupWindowTool.h"

std::optional<FirmwareImage> FirmwareTransferFile::load(const std::string& path, FirmwareHeader header,
                                                        const std::string& what) {
    auto file = FirmwareFile::read(path, header);
    switch (file.status) {
    case FirmwareFile::Status::ready:
        return std::move(file.image);
    case FirmwareFile::Status::missing:
        SVPopupWindowTool::sharedInstance().showTipMessage(
            HNLLocalizedString::hnlAppLocalizedString("没有找到OTA文件"), "error_icon");
        return std::nullopt;
    case FirmwareFile::Status::refused:
        // Nothing of a file that is not firmware goes to the device.
        platform::Log::write(what + " firmware file refused, nothing sent: " + file.reason);
        devicestate::post(devicenote::kUpdateOTAFail);
        return std::nullopt;
    }
    return std::nullopt;
}
