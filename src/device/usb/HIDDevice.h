// The USB receiver link: finds the supported receivers through the HID port, holds and opens the one
// interface that carries the device protocol, classifies the receiver, announces its arrival and removal,
// hands its input reports on and writes output reports, one in flight and 50 ms apart.
#pragma once

#include "platform/hid/HIDManager.h"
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
    // Registers the F1, F2 and F3 hot keys of a keyboard-style receiver again; nothing while none is held.
    virtual void registerHotKey();
    // Every input report of the held interface; the decoding arrives with the status decoder.
    virtual void usbhidDidRecvData(std::span<const std::uint8_t> report);

    // Writes one frame as an output report of the held interface, or queues it while the previous report's
    // 50 ms are not over. Returns 0, the no-device code, or the error of the open or the write.
    virtual std::int32_t sendData(std::span<const std::uint8_t> frame);
    virtual void hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion callback);
    // How many bytes of this frame go out, by the chip family, the device kind and the frame itself.
    std::size_t outputReportLength(std::span<const std::uint8_t> frame) const;

    bool isLength33() const { return isLength33_; }
    void setIsLength33(bool value) { isLength33_ = value; }
    bool isSendingData() const { return isSendingData_; }
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    virtual std::int64_t currentPid() const { return currentPid_; }
    virtual std::int64_t currentVid() const { return currentVid_; }
    std::int64_t openHandleNum() const { return openHandleNum_; }
    const platform::HIDInterfaceRef& deviceRef() const { return deviceRef_; }
    bool hasManager() const { return managerRef_ != nullptr; }
    // Frames waiting for the gap to end, oldest first, each cut to its report length.
    const std::deque<std::vector<std::uint8_t>>& commandArr() const { return commandArr_; }

private:
    void accept(const platform::HIDInterfaceRef& device, const HIDReceiverModel& model, bool length33);
    void remove(const platform::HIDInterfaceRef& device);
    void classify(const HIDReceiverModel& model);
    void finishOpen();
    void release(const platform::HIDInterfaceRef& device);
    void hidInputReportCallback(const platform::HIDInterface* sender, std::span<const std::uint8_t> report);
    // Steps of a write after the frame was cut: open, queue during the gap, or write and start the gap.
    std::int32_t submit(std::vector<std::uint8_t> report);
    void sendNextQueuedFrame();

    platform::RunLoop& loop_;
    bool isLength33_ = false;
    bool isSendingData_ = false;
    std::unique_ptr<platform::HIDMonitor> managerRef_;
    platform::HIDInterfaceRef deviceRef_;
    std::int64_t pressType_ = 0;
    std::int64_t currentPid_ = 0;
    std::int64_t currentVid_ = 0;
    std::int64_t openHandleNum_ = 0;
    std::deque<std::vector<std::uint8_t>> commandArr_;
    platform::Timer gap_;
    // One pending device-info request per open; fired ones are pruned at the next open.
    std::list<platform::Timer> infoRequests_;
};
