// The hidapi link's command frames: one layout for chip plan 2 and one for the other plans.
#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceState.h"
#include "device/usb/SVHidapiManager.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace {

using devicestate::store;

constexpr double kReleaseDelay = 0.005;

std::uint8_t pick(bool flag, std::uint8_t on, std::uint8_t off) {
    return flag ? on : off;
}

} // namespace

void SVHidapiManager::request(const Frame& plan2, const Frame& others, Completion callback) {
    const Frame& frame = store().chipPlan() == 2 ? plan2 : others;
    if (frame.empty()) {
        // Other plans have no such command; an empty report would mean nothing to the receiver.
        platform::Log::write("this receiver has no such command over hidapi; nothing is sent");
        if (callback) callback(false, "");
        return;
    }
    hidRequestSendCommand(frame, std::move(callback));
}

void SVHidapiManager::hidRequestWriteLedOpen(bool open, Completion callback) {
    request({0x0D, 0xA5, pick(open, 0x06, 0x07), 0x00}, {0x0D, 0x11, static_cast<std::uint8_t>(open)},
            std::move(callback));
}

void SVHidapiManager::hidRequestWriteDpiNum(std::uint8_t n, Completion callback) {
    request({0x0D, 0xA5, 0x02, 0x01, static_cast<std::uint8_t>(n + 1)}, {0x0D, 0x12, n}, std::move(callback));
}

void SVHidapiManager::hidRequestWriteCmd(std::uint8_t code, Completion callback) {
    if (store().chipPlan() != 2) {
        request({}, {0x0D, 0x81, code, 0x19}, std::move(callback));
        return;
    }
    // On plan 2 a key command is a press: its release follows once the press went out, and the caller
    // hears how the release went.
    hidRequestSendCommand(Frame{0x0D, 0xA5, 0x0A, 0x08, code, 0x00, 0x19},
                          [this, callback](bool success, const std::string& message) {
                              if (!success) {
                                  if (callback) callback(false, message);
                                  return;
                              }
                              delayInvokeDebounced(
                                  delayInvocationUniqueKey("SVHidapiManager.release"),
                                  [this, callback, alive = std::weak_ptr<bool>(alive_)] {
                                      if (!alive.expired()) hidRequestWriteCmdReleaseCallback(callback);
                                  },
                                  nullptr, kReleaseDelay);
                          });
}

void SVHidapiManager::hidRequestWriteCmdReleaseCallback(Completion callback) {
    const Frame frame{0x0D, 0xA5, 0x0A, 0x08, 0x00, 0x00, 0x00};
    request(frame, frame, std::move(callback));
}

void SVHidapiManager::hidRequestResetKeyCmdCallback(Completion callback) {
    pressType_ = 0;
    request({0x0D, 0xA5, 0x01, 0x00}, {0x0D, 0x14}, std::move(callback));
}

void SVHidapiManager::hidRequestOpenWebsiteCmd(bool open, Completion callback) {
    request({0x0D, 0xA5, pick(open, 0x0D, 0x0C), 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestOpenMic(bool open, Completion callback) {
    request({0x0D, 0xA5, pick(open, 0x04, 0x05), 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestGetMouseInfoCmdCallback(Completion callback) {
    request({0x0D, 0xA5, 0x09, 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenMode(std::uint8_t mode, Completion callback) {
    request({0x0D, 0xA5, 0xA7, mode}, {0x0D, 0x05, 0x11, mode}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenOpenWebsiteCmd(bool open, Completion callback) {
    request({0x0D, 0xA5, pick(open, 0xA9, 0xA8), 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenOpenMic(bool open, Completion callback) {
    request({0x0D, 0xA5, pick(open, 0xAA, 0xAB), 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenOpenLED(bool on, Completion callback) {
    request({0x0D, 0xA5, pick(on, 0xAC, 0xAD), 0x00}, {}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenDPI(std::uint8_t dpi, Completion callback) {
    request({0x0D, 0xA5, 0xA4, dpi}, {0x0D, 0x05, 0x12, dpi}, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenMotor(std::uint8_t n, Completion callback) {
    const Frame frame{0x0D, 0x05, 0x15, 0x32, 0x00, n};
    request(frame, frame, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenResetKeyStatusCallback(Completion callback) {
    pressType_ = 0;
    const Frame frame{0x0D, 0xA5, 0xA1, 0x00};
    request(frame, frame, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenMotorShakeDuration(double seconds, Completion callback) {
    // Tenths of a second, low byte first; out-of-range durations are held to what two bytes carry.
    const double tenths = std::clamp(seconds * 10, 0.0, 65535.0);
    const auto t = static_cast<std::uint16_t>(tenths);
    const Frame frame{0x0D, 0xA5, 0xA1, static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(t >> 8)};
    request(frame, frame, std::move(callback));
}

void SVHidapiManager::hidRequestLaserPenSendKeyCommand(std::uint8_t key, Completion callback) {
    const Frame frame{0x0D, 0xA5, 0x0A, key};
    request(frame, frame, std::move(callback));
}
