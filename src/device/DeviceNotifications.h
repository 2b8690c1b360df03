// The names of the notifications the device link posts (default centre, no object), in one place so the
// receiver link, the frame parser and their tests agree on every spelling.
#pragma once

namespace devicenote {

constexpr const char* kUSBInsert = "kUSBInsertNotification";
constexpr const char* kUSBRemove = "kUSBRemoveNotification";
constexpr const char* kHadUSBInfo = "HadUSBInfoNotification";
constexpr const char* kHadElectricInfo = "HadElectricInfoNotification";
constexpr const char* kUpdateDPIItem = "kUpdateDPIItemNotification";
constexpr const char* kUpdateFirmwareVersion = "kUpdateFirmwareVersionNotification";
constexpr const char* kUpdateTitle = "kUpdateTitleNotification";
constexpr const char* kBleConnect = "kBleConnectNotification";
constexpr const char* kBleDisConnect = "kBleDisConnectNotification";
constexpr const char* kUpdateLightingEffects = "kUpdateLightingEffectsNotification";
constexpr const char* kUpdateMouseLeftOrRightHandBehavior = "kUpdateMouseLeftOrRightHandBehaviorNotification";
constexpr const char* kUpdateFunction = "kUpdateFunctionNotification";
constexpr const char* kUpdateReportRateItem = "kUpdateReportRateItemNotification";
// Firmware: a transfer's progress (a whole percentage as the number), its end, and a finished download.
constexpr const char* kUpdateOTAProgress = "kUpdateOTAProgressNotification";
constexpr const char* kUpdateOTASuccess = "kUpdateOTASuccessNotification";
constexpr const char* kUpdateOTAFail = "kUpdateOTAFailNotification";
constexpr const char* kUpdateOTACancel = "kUpdateOTACancelNotification";
constexpr const char* kUpdateOTAStatus = "kUpdateOTAStatusNotification";
// The hidapi path's hot-plug watcher; these carry the device's "idVendor" and "idProduct".
constexpr const char* kBootUpUSBInsert = "kBootUpUSBInsertNotification";
constexpr const char* kBootUpUSBRemove = "kBootUpUSBRemoveNotification";

} // namespace devicenote
