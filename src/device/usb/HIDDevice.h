// The USB receiver link: finds the supported receivers through the HID port, holds and opens the one
// interface that carries the device protocol, classifies the receiver, announces its arrival and removal,
// decodes the status reports of receivers without key setting (handing the others to the frame parser),
// binds the hot keys of the keyboard-style receivers and writes output reports, one in flight and 50 ms
// apart.
#pragma once

#include "device/usb/ReceiverKeyNumbers.h"
#include "platform/hid/HIDManager.h"
#include "platform/input/GlobalHotKeys.h"
#include "platform/runloop/Timer.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct HIDReceiverModel;
class HidFrameReader;

class HIDDevice {
public:
    using Completion = std::function<void(bool success, const std::string& text)>;

    HIDDevice();
    virtual ~HIDDevice();
    HIDDevice(const HIDDevice&) = delete;
    HIDDevice& operator=(const HIDDevice&) = delete;

    static HIDDevice& sharedManager();

    // The matching list: the vendor and product ids of every supported receiver, in table order.
    static std::vector<platform::HIDMatch> registerDevice();
    // Starts watching for receivers; a monitor already running is replaced, and every attached receiver
    // is offered again.
    virtual void startMonitor();
    // The matching and removal entry of the monitor; a null interface does nothing.
    virtual void setDeviceRef(const platform::HIDInterfaceRef& device, bool isRemove);
    // Opens and classifies the held interface, or starts watching again when none is held.
    virtual void openHIDDevice();
    virtual void closeHIDDevice();
    virtual void resetHIDDevice();
    virtual void getHidInfo();
    // Binds the F1, F2 and F3 hot keys of a keyboard-style receiver (again); nothing for other receivers.
    virtual void registerHotKey();
    // Every input report of the held interface: reports with a known first byte go to the frame parser
    // while the receiver takes key settings, else to the status decoder.
    virtual void usbhidDidRecvData(std::span<const std::uint8_t> report);
    virtual void getDeivceInfoWithBuf(std::span<const std::uint8_t> report);
    virtual void handleMouseCustomDataWithBuf(std::span<const std::uint8_t> report);
    // The press code of a receiver's key number, 0 for none; pointer keys act here directly.
    virtual std::int64_t convertPressTypeWithNum(std::int64_t num);
    // The volume keys of a presentation pointer: a step every 0.2 s until the next key number.
    virtual void startVolumeTime();
    virtual void invalidateTimer();
    virtual void changeSystemVolume();

    // Hands one frame to the held interface's writer as an output report, or queues it while the previous
    // report's 50 ms are not over. Returns 0 once the frame is accepted, the no-device code, or the error
    // of the open; a write that fails later is logged.
    virtual std::int32_t sendData(std::span<const std::uint8_t> frame);
    virtual void hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion callback);
    // How many bytes of this frame go out, by the chip family, the device kind and the frame itself.
    std::size_t outputReportLength(std::span<const std::uint8_t> frame) const;

    bool isLength33() const { return isLength33_; }
    void setIsLength33(bool value) { isLength33_ = value; }
    bool isSendingData() const { return isSendingData_; }
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    // The pointer's mode key: cancels a running recognition, steps the voice key's function (typing,
    // translation, screen-cast, typing again) and shows the tip of the new one.
    void stepPointerVoiceMode();
    // The mouse's mode key: the voice key switches between typing and translation, with the new mode's tip.
    void toggleTranslateMode();
    // Switches the link to the alternative hidapi path: set to false at creation and nothing in the app
    // sets it again; the hot-plug watcher replaces the HID port's monitor while it is on.
    bool haveUseHandle() const { return haveUseHandle_; }
    void setHaveUseHandle(bool value) { haveUseHandle_ = value; }
    virtual std::int64_t currentPid() const { return currentPid_; }
    virtual std::int64_t currentVid() const { return currentVid_; }
    std::int64_t openHandleNum() const { return openHandleNum_; }
    std::int64_t tempNum() const { return keys_.tempNum(); }
    bool isIncreaseSystemVolume() const { return keys_.isIncreaseSystemVolume(); }
    bool isVolumeRepeating() const { return keys_.isVolumeRepeating(); }
    const platform::HIDInterfaceRef& deviceRef() const { return deviceRef_; }
    bool hasManager() const { return managerRef_ != nullptr; }
    // Frames waiting for the gap to end, oldest first, each cut to its report length.
    const std::deque<std::vector<std::uint8_t>>& commandArr() const { return commandArr_; }

private:
    // One byte of a status report; false ends the decoding of the report.
    using StatusByte = bool (HIDDevice::*)(const HidFrameReader& report, std::size_t index);
    struct StatusRow {
        std::size_t index;
        StatusByte handle;
    };
    static const StatusRow kStatusRows[];
    static const StatusRow kPlan2StatusRows[];
    bool statusConnection(const HidFrameReader& report, std::size_t index);
    bool statusBattery(const HidFrameReader& report, std::size_t index);
    bool statusKind(const HidFrameReader& report, std::size_t index);
    bool statusSensorAndModel(const HidFrameReader& report, std::size_t index);
    bool statusDpi(const HidFrameReader& report, std::size_t index);
    bool statusLed(const HidFrameReader& report, std::size_t index);
    bool statusKey(const HidFrameReader& report, std::size_t index);
    bool statusPointerAndFirstReport(const HidFrameReader& report, std::size_t index);
    bool statusPlan2Dpi(const HidFrameReader& report, std::size_t index);
    bool statusPlan2Sensor(const HidFrameReader& report, std::size_t index);
    bool statusPlan2ModelAndFirstReport(const HidFrameReader& report, std::size_t index);
    void decodePointerReceiverStatus(const HidFrameReader& report);
    // Hands the code of a key number on unless it repeats the last one; false ends the report.
    bool pressStep(std::int64_t number);
    // Gives back the receiver's three voice keys.
    void unbindHotKeys();
    // The voice keys' chords for a user who never recorded one: F1 to F3 without modifiers.
    static void registerHotKeyDefaults();

    void accept(const platform::HIDInterfaceRef& device, const HIDReceiverModel& model, bool length33);
    void remove(const platform::HIDInterfaceRef& device);
    void classify(const HIDReceiverModel& model);
    void finishOpen();
    void release(const platform::HIDInterfaceRef& device);
    void hidInputReportCallback(const platform::HIDInterface* sender, std::span<const std::uint8_t> report);
    // Steps of a write after the frame was cut: open, queue during the gap, or hand it to the writer and
    // start the gap.
    std::int32_t submit(std::vector<std::uint8_t> report);
    void sendNextQueuedFrame();

    platform::RunLoop& loop_;
    bool isLength33_ = false;
    bool haveUseHandle_ = false;
    bool isSendingData_ = false;
    std::unique_ptr<platform::HIDMonitor> managerRef_;
    platform::HIDInterfaceRef deviceRef_;
    std::int64_t pressType_ = 0;
    std::int64_t currentPid_ = 0;
    std::int64_t currentVid_ = 0;
    std::int64_t openHandleNum_ = 0;
    ReceiverKeyNumbers keys_;
    std::deque<std::vector<std::uint8_t>> commandArr_;
    platform::Timer gap_;
    // One pending device-info request per open; fired ones are pruned at the next open.
    std::list<platform::Timer> infoRequests_;
};
