// The second way of reaching the USB receiver, over the hidapi library: it opens the receiver's vendor
// interface, polls its reports, decodes them with its own status rules, reports presses to the opener's
// callback and writes the receiver's command frames. The start-up leaves this path switched off.
#pragma once

#include "device/usb/ReceiverKeyNumbers.h"
#include "platform/hid/HidapiLibrary.h"
#include "platform/input/GlobalHotKeys.h"
#include "platform/runloop/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class SVHidapiManager {
public:
    // (true, press code) for every press this link reports; (false, 0) when the receiver cannot be opened.
    using PressCallback = std::function<void(bool success, std::int64_t pressType)>;
    // The message is always empty.
    using Completion = std::function<void(bool success, const std::string& message)>;

    SVHidapiManager();
    virtual ~SVHidapiManager();
    SVHidapiManager(const SVHidapiManager&) = delete;
    SVHidapiManager& operator=(const SVHidapiManager&) = delete;

    static SVHidapiManager& sharedInstance();

    // Finds the receiver's vendor interface among the devices with these ids and opens it, trying up to
    // 11 times; nothing when a device is already open.
    void hidRequestReadMouseInfoVid(int vid, int pid, PressCallback callback);
    void hidRequestClose();
    // Reads the first report (again 10 ms later while it is shorter than 8 bytes), then starts polling.
    void getHidInfo();
    void startTime();
    // One poll: reads a report and decodes it; the byte count read, as hid_read gives it.
    int timerRun();
    void getDeivceInfoWithBuf(std::span<const std::uint8_t> buf, int res);
    void handleMouseCustomDataWithBuf(std::span<const std::uint8_t> buf);
    std::int64_t convertPressTypeWithNum(std::int64_t num);
    void registerHotKey();
    void startVolumeTime() { keys_.startVolumeTime(); }
    void invalidateTimer() { keys_.invalidateTimer(); }
    void changeSystemVolume() { keys_.changeSystemVolume(); }
    void sendConfigurationRequest();

    // Writes one frame (byte 0 the report id 0x0D) as 17 bytes on chip plan 2, else 16.
    void hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion callback);
    void hidRequestWriteLedOpen(bool open, Completion callback);
    void hidRequestWriteDpiNum(std::uint8_t n, Completion callback);
    void hidRequestWriteCmd(std::uint8_t code, Completion callback);
    void hidRequestWriteCmdReleaseCallback(Completion callback);
    void hidRequestResetKeyCmdCallback(Completion callback);
    void hidRequestOpenWebsiteCmd(bool open, Completion callback);
    void hidRequestOpenMic(bool open, Completion callback);
    void hidRequestGetMouseInfoCmdCallback(Completion callback);
    void hidRequestLaserPenMode(std::uint8_t mode, Completion callback);
    void hidRequestLaserPenOpenWebsiteCmd(bool open, Completion callback);
    void hidRequestLaserPenOpenMic(bool open, Completion callback);
    void hidRequestLaserPenOpenLED(bool on, Completion callback);
    void hidRequestLaserPenDPI(std::uint8_t dpi, Completion callback);
    void hidRequestLaserPenMotor(std::uint8_t n, Completion callback);
    void hidRequestLaserPenResetKeyStatusCallback(Completion callback);
    void hidRequestLaserPenMotorShakeDuration(double seconds, Completion callback);
    void hidRequestLaserPenSendKeyCommand(std::uint8_t key, Completion callback);

    bool isOpen() const { return handle_ != nullptr; }
    std::int64_t pressType() const { return pressType_; }
    std::int64_t openHandleNum() const { return openHandleNum_; }
    std::int64_t tempNum() const { return keys_.tempNum(); }
    bool isVolumeRepeating() const { return keys_.isVolumeRepeating(); }

private:
    using Frame = std::vector<std::uint8_t>;
    // The library, or null (with a log line) when none is installed.
    platform::HidapiLibrary* library();
    // One open try: true when a handle is held afterwards.
    bool tryOpen(platform::HidapiLibrary& hidapi, int vid, int pid);
    void didOpen(PressCallback callback);
    // Reads one report of up to `count` bytes into the zeroed buffer; the count read, as hid_read gives it.
    int readReport(std::size_t count);
    // The press step of a key number: reports its code unless it repeats the last one; false drops the rest
    // of the report (a command press while the voice key is held).
    bool pressStep(std::int64_t number, bool print, std::uint8_t byte);
    void decodeStatus(std::span<const std::uint8_t> report);
    void decodePlan2Status(std::span<const std::uint8_t> report);
    void decodePointerStatus(std::span<const std::uint8_t> report);
    void firstReport();
    void report(std::int64_t code);
    // Sends the plan-2 frame or the other plans' frame; an empty frame means the plan has none.
    void request(const Frame& plan2, const Frame& others, Completion callback);
    void unbindHotKeys();

    platform::RunLoop& loop_;
    std::unique_ptr<platform::HidapiHandle> handle_;
    PressCallback callbackBlock_;
    std::int64_t pressType_ = 0;
    std::int64_t openHandleNum_ = 0;
    ReceiverKeyNumbers keys_;
    std::array<std::uint8_t, 256> buffer_{};
    bool readFailing_ = false;
    platform::Timer nextRead_;
    std::vector<platform::HotKeyId> hotKeys_;
    // Dropped with the manager, so a read already posted finds it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
