#include "device/usb/HIDDevice.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDReceiverCatalog.h"
#include "device/usb/ReceiverHotKeys.h"
#include "device/usb/SVHidCommandManager.h"
#include "device/usb/SVUsbInfoManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr int kOpenRetries = 20;
constexpr double kReportGap = 0.05;
constexpr double kInfoDelay = 1.0;

// Output report length by chip family; 64 for any family without a row.
struct ReportLength {
    std::int64_t chipPlan;
    std::size_t bytes;
};
constexpr ReportLength kReportLengths[] = {{1, 16}, {2, 64}, {3, 24}, {4, 21}, {6, 21}, {7, 21}};

} // namespace

HIDDevice::HIDDevice() : loop_(platform::Context::current().runLoop()) {
    registerHotKeyDefaults();
}

HIDDevice::~HIDDevice() {
    managerRef_.reset();
    if (deviceRef_) release(deviceRef_);
}

HIDDevice& HIDDevice::sharedManager() {
    return platform::Context::current().shared<HIDDevice>();
}

std::vector<platform::HIDMatch> HIDDevice::registerDevice() {
    std::vector<platform::HIDMatch> matching;
    for (const auto& model : HIDReceiverCatalog::models())
        matching.push_back({model.vendorId, model.productId});
    return matching;
}

void HIDDevice::startMonitor() {
    openHandleNum_ = 0;
    if (haveUseHandle_) {
        loop_.post([] { SVUsbInfoManager::sharedInstance().startMonitorUSB(); });
        return;
    }
    auto& context = platform::Context::current();
    if (!context.hasService<platform::HIDManager>()) {
        platform::Log::write("no HID port is installed; USB receivers will not be found");
        return;
    }
    managerRef_.reset();
    managerRef_ = context.service<platform::HIDManager>().startMonitor(
        registerDevice(), [this](const platform::HIDInterfaceRef& device) { setDeviceRef(device, false); },
        [this](const platform::HIDInterfaceRef& device) { setDeviceRef(device, true); });
}

void HIDDevice::setDeviceRef(const platform::HIDInterfaceRef& device, bool isRemove) {
    if (!device) return;
    const auto& properties = device->properties();
    const std::string version = HIDReceiverCatalog::versionText(properties.versionNumber);
    record().setDongleVersion(version);
    if (isRemove) {
        remove(device);
        return;
    }
    if (store().isConnect()) return;
    const HIDReceiverModel* model = HIDReceiverCatalog::find(properties.vendorId, properties.productId);
    if (!model ||
        !HIDReceiverCatalog::acceptsInterface(*model, properties.primaryUsagePage, properties.primaryUsage))
        return;
    accept(device, *model, HIDReceiverCatalog::takesLength33(*model, version));
}

void HIDDevice::accept(const platform::HIDInterfaceRef& device, const HIDReceiverModel& model,
                       bool length33) {
    // The held interface is closed before another takes its place, so no handle or reader is left behind.
    if (deviceRef_ && deviceRef_ != device) release(deviceRef_);
    // Decided for the accepted interface only: another receiver's ignored interface must not change the
    // report length of the one in use.
    isLength33_ = length33;
    deviceRef_ = device;
    currentPid_ = model.productId;
    currentVid_ = model.vendorId;
    platform::Log::write("接收器插入");
    store().setUsbInsert(true);
    store().setIsNeedMouseInfo(false);
    const platform::HIDInterface* sender = device.get();
    device->setInputReportHandler(
        [this, sender](std::span<const std::uint8_t> report) { hidInputReportCallback(sender, report); });
    if (!store().isConnect()) openHIDDevice();
}

void HIDDevice::hidInputReportCallback(const platform::HIDInterface* sender,
                                       std::span<const std::uint8_t> report) {
    if (sender != deviceRef_.get()) return;
    if (report.empty()) {
        platform::Log::write("dropped an empty input report from the receiver");
        return;
    }
    usbhidDidRecvData(report);
}

void HIDDevice::openHIDDevice() {
    if (!deviceRef_) {
        startMonitor();
        return;
    }
    for (std::int32_t result; (result = deviceRef_->open()) != platform::hid_result::success;) {
        // Without the udev rule every retry is refused alike; the interface has said why, once.
        if (result == platform::hid_result::notPermitted) {
            openHandleNum_ = 0;
            return;
        }
        if (openHandleNum_ < kOpenRetries) {
            ++openHandleNum_;
            continue;
        }
        openHandleNum_ = 0;
        platform::Log::write("the receiver could not be opened after " + std::to_string(kOpenRetries) +
                             " retries");
        return;
    }
    const HIDReceiverModel* model = HIDReceiverCatalog::find(static_cast<std::uint16_t>(currentVid_),
                                                             static_cast<std::uint16_t>(currentPid_));
    if (model) classify(*model);
    finishOpen();
}

void HIDDevice::classify(const HIDReceiverModel& model) {
    auto& user = store();
    auto& item = record();
    const std::string serial = deviceRef_->properties().serialNumber;
    item.setDeviceType(model.deviceType);
    if (model.mouseSource) item.setMouseSource(*model.mouseSource);
    if (model.chipPlan) user.setChipPlan(*model.chipPlan);
    if (model.isSupportKeySetting) user.setIsSupportKeySetting(*model.isSupportKeySetting);
    if (model.steps & kHIDConnectedAtOpen) user.setMouseIsConnect(true);
    if (model.logLine) platform::Log::write(model.logLine);
    if (model.steps & kHIDPointerStart) SVLaserPenManager::sharedInstance().changeLaserPenStatus(true);
    if (model.steps & kHIDIdentity) {
        item.setVid(model.vendorId);
        item.setPid(model.productId);
        item.setSn(serial);
    }
    if (model.steps & kHIDConnectionPoll) SVHidCommandManager::sharedInstance().startTimer();
    if (model.steps & kHIDMicrophoneAudio) SVMouseCommandManager::sharedInstance().setIsFromMicData(true);
    if (model.steps & kHIDEarlyAnnouncement) {
        post(devicenote::kUSBInsert);
        post(devicenote::kHadUSBInfo);
    }
}

void HIDDevice::finishOpen() {
    store().setUsbConnect(true);
    SVBLEManager::sharedInstance().cancelPeripheralConnection();
    post(devicenote::kUSBInsert);
    registerHotKey();
    pressType_ = 0;
    SVAudioMonitorService::sharedInstance().hidCallbackType(0);
    infoRequests_.remove_if([](const platform::Timer& t) { return !t.isValid(); });
    infoRequests_.emplace_back().once(loop_, kInfoDelay, [this] { getHidInfo(); });
}

void HIDDevice::getHidInfo() {
    auto& facade = SVMouseCommandManager::sharedInstance();
    facade.sendGetMouseInfoData();
    if (record().deviceType() == 1) facade.sendClosePopUpWebSiteData();
    if (store().isLaser()) SVHidCommandManager::sharedInstance().sendTelinkLaserPenOnlineData();
}

void HIDDevice::remove(const platform::HIDInterfaceRef& device) {
    // By identity: a second receiver with the same ids going away leaves the held one alone.
    if (device != deviceRef_) return;
    auto& commands = SVHidCommandManager::sharedInstance();
    commands.invalidateTimer();
    platform::Log::write("接收器拔出");
    currentPid_ = 0;
    currentVid_ = 0;
    isLength33_ = false;
    auto& user = store();
    user.setUsbInsert(false);
    user.setUsbConnect(false);
    user.setMouseIsConnect(false);
    user.setIsSupportKeySetting(false);
    user.setChipPlan(0);
    auto& pointer = SVLaserPenManager::sharedInstance();
    pointer.setVioceMode(1);
    pointer.dismissEffect();
    commands.setIsStartVoice(false);
    SVAudioMonitorService::sharedInstance().cancelAsr();
    unbindHotKeys();
    breakReceiverShortcutBindings();
    closeHIDDevice();
    post(devicenote::kUSBRemove);
    openHIDDevice();
}

void HIDDevice::release(const platform::HIDInterfaceRef& device) {
    device->setInputReportHandler(nullptr);
    device->close();
}

void HIDDevice::closeHIDDevice() {
    if (deviceRef_) {
        managerRef_.reset();
        release(deviceRef_);
        deviceRef_.reset();
    }
    SVHidCommandManager::sharedInstance().invalidateTimer();
    // A volume key held when the receiver went away must not keep changing the volume.
    invalidateTimer();
    // Queued frames were laid out for this receiver's chip family; the next receiver must not get them.
    commandArr_.clear();
    gap_.invalidate();
    isSendingData_ = false;
}

void HIDDevice::resetHIDDevice() {
    auto held = deviceRef_;
    setDeviceRef(held, true);
}

std::size_t HIDDevice::outputReportLength(std::span<const std::uint8_t> frame) const {
    const auto plan = store().chipPlan();
    const auto kind = record().deviceType();
    std::size_t length = 64;
    for (const auto& row : kReportLengths)
        if (row.chipPlan == plan) length = row.bytes;
    if (plan == 6 && (isLength33_ || kind == 2)) length = 33;
    if (kind == 5) length = 8;
    // The chip-plan-4 microphone frames go out as 5-byte reports.
    if (frame.size() >= 2 && frame[0] == 0x1B && frame[1] == 0xA5) length = 5;
    return length;
}

std::int32_t HIDDevice::sendData(std::span<const std::uint8_t> frame) {
    if (haveUseHandle_) {
        // The hidapi path never opens a handle of the link's own, so nothing can be written there.
        platform::Log::write("unable to open device");
        SVAudioMonitorService::sharedInstance().hidCallbackType(0);
        return platform::hid_result::noDevice;
    }
    if (!deviceRef_) return platform::hid_result::noDevice;
    std::vector<std::uint8_t> report(outputReportLength(frame), 0);
    std::copy_n(frame.begin(), std::min(frame.size(), report.size()), report.begin());
    return submit(std::move(report));
}

std::int32_t HIDDevice::submit(std::vector<std::uint8_t> report) {
    if (!deviceRef_) return platform::hid_result::noDevice;
    if (const auto opened = deviceRef_->open(); opened != platform::hid_result::success) return opened;
    if (isSendingData_) {
        commandArr_.push_back(std::move(report));
        return platform::hid_result::success;
    }
    isSendingData_ = true;
    // The interface writes on its own thread: a receiver that stalls holds up its reports, not the app.
    deviceRef_->writeReport(platform::HIDReportType::output, std::move(report), [](std::int32_t written) {
        if (written != platform::hid_result::success)
            platform::Log::write("a report to the receiver could not be written: " + std::to_string(written));
    });
    // The gap runs from the hand-over, so the pacing stays 50 ms; a failed write still takes its gap.
    gap_.once(loop_, kReportGap, [this] { sendNextQueuedFrame(); });
    return platform::hid_result::success;
}

void HIDDevice::sendNextQueuedFrame() {
    isSendingData_ = false;
    // A frame whose write cannot start is dropped and the next one tried, so none is stranded behind it.
    while (!isSendingData_ && !commandArr_.empty()) {
        auto report = commandArr_.front();
        std::erase(commandArr_, report);
        submit(std::move(report));
    }
}

void HIDDevice::hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion callback) {
    const auto result = sendData(frame);
    if (!callback) return;
    callback(result == platform::hid_result::success, std::string());
    if (result == platform::hid_result::success) pressType_ = 0;
}
