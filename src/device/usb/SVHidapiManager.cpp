// Opening the receiver over hidapi, the first report, the poll loop and frame writes.
#include "device/usb/SVHidapiManager.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"

#include <cstdio>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr std::uint8_t kReportId = 0x0D;
constexpr std::uint16_t kVendorUsagePage = 0xFF05;
constexpr int kOpenRetries = 10;
constexpr std::size_t kFirstReportBytes = 17;
constexpr std::size_t kPollReportBytes = 64;
constexpr std::size_t kStatusBytes = 8;
// A short first report is read again after this long; the poll loop waits as long after an empty read.
constexpr double kReadAgain = 0.01;

// Wide texts of the library (four bytes a character) as UTF-8; other code points than ASCII are rare in
// serial numbers, so anything beyond it reads "?".
std::string narrow(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text)
        out += c > 0 && c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

void logEntry(const platform::HidapiDeviceInfo& entry) {
    char ids[64];
    std::snprintf(ids, sizeof ids, "%04hx %04hx", entry.vendorId, entry.productId);
    char release[16];
    std::snprintf(release, sizeof release, "%hx", entry.releaseNumber);
    platform::Log::write("Device Found\n  type: " + std::string(ids) + "\n  path: " + entry.path +
                         "\n  serial_number: " + narrow(entry.serialNumber) +
                         "\n  Manufacturer: " + narrow(entry.manufacturer) +
                         "\n  Product:      " + narrow(entry.product) + "\n  Release:      " + release +
                         "\n  Interface:    " + std::to_string(entry.interfaceNumber));
}

} // namespace

SVHidapiManager::SVHidapiManager() : loop_(platform::Context::current().runLoop()) {}

SVHidapiManager::~SVHidapiManager() {
    unbindHotKeys();
}

SVHidapiManager& SVHidapiManager::sharedInstance() {
    return platform::Context::current().shared<SVHidapiManager>();
}

platform::HidapiLibrary* SVHidapiManager::library() {
    auto& context = platform::Context::current();
    if (context.hasService<platform::HidapiLibrary>()) return &context.service<platform::HidapiLibrary>();
    platform::Log::write("no hidapi library is installed; the receiver cannot be opened over it");
    return nullptr;
}

void SVHidapiManager::hidRequestReadMouseInfoVid(int vid, int pid, PressCallback callback) {
    if (handle_) return;
    auto* hidapi = library();
    if (!hidapi || hidapi->init() != 0) {
        if (callback) callback(false, 0);
        return;
    }
    for (;;) {
        if (tryOpen(*hidapi, vid, pid)) {
            didOpen(std::move(callback));
            return;
        }
        platform::Log::write("unable to open device");
        if (openHandleNum_ >= kOpenRetries) break;
        ++openHandleNum_;
    }
    openHandleNum_ = 0;
    if (callback) callback(false, 0);
}

bool SVHidapiManager::tryOpen(platform::HidapiLibrary& hidapi, int vid, int pid) {
    const auto wantedVid = static_cast<std::uint16_t>(vid), wantedPid = static_cast<std::uint16_t>(pid);
    const auto listing = hidapi.enumerate(wantedVid, wantedPid);
    const platform::HidapiDeviceInfo* device = nullptr;
    for (const auto& entry : listing) {
        logEntry(entry);
        if (device || entry.usagePage != kVendorUsagePage || entry.usage != 0) continue;
        if (store().chipPlan() == 2 && (entry.vendorId != wantedVid || entry.productId != wantedPid))
            continue;
        device = &entry;
    }
    if (!device) return false;
    record().setSn(narrow(device->serialNumber));
    record().setVid(wantedVid);
    record().setPid(wantedPid);
    if (!device->path.empty()) handle_ = hidapi.openPath(device->path);
    return handle_ != nullptr;
}

void SVHidapiManager::didOpen(PressCallback callback) {
    openHandleNum_ = 0;
    handle_->setNonblocking(true);
    getHidInfo();
    callbackBlock_ = std::move(callback);
    store().setUsbConnect(true);
    // Binds the F keys of the keyboard-style receivers; any other receiver has none.
    registerHotKey();
}

void SVHidapiManager::hidRequestClose() {
    callbackBlock_ = nullptr;
    nextRead_.invalidate();
    handle_.reset();
    if (auto* hidapi = library()) hidapi->exit();
}

int SVHidapiManager::readReport(std::size_t count) {
    buffer_.fill(0);
    buffer_[0] = kReportId;
    const int read = handle_->read(std::span<std::uint8_t>(buffer_.data(), count));
    // A receiver pulled out fails every read until the link is closed: one report of it is enough.
    if (read < 0 && !readFailing_) {
        platform::Log::write("Unable to get a feature report.");
        platform::Log::write(narrow(handle_->error()));
    }
    readFailing_ = read < 0;
    return read;
}

void SVHidapiManager::getHidInfo() {
    if (!handle_) return;
    const int read = readReport(kFirstReportBytes);
    if (store().chipPlan() == 2) {
        startTime();
        if (record().deviceType() == 1) hidRequestGetMouseInfoCmdCallback(nullptr);
        return;
    }
    getDeivceInfoWithBuf(std::span<const std::uint8_t>(buffer_.data(), kPollReportBytes), read);
    if (read < static_cast<int>(kStatusBytes)) {
        nextRead_.once(loop_, kReadAgain, [this] { getHidInfo(); });
        return;
    }
    firstReport();
    startTime();
}

void SVHidapiManager::firstReport() {
    auto& user = store();
    if (user.isNeedMouseInfo()) return;
    user.setIsNeedMouseInfo(true);
    post(devicenote::kHadUSBInfo);
    sendConfigurationRequest();
}

// Reads follow each other at once while reports come; an empty read waits a little before the next one,
// so an idle receiver does not keep the main thread spinning.
void SVHidapiManager::startTime() {
    if (!handle_) return;
    loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || !handle_) return;
        const int read = timerRun();
        if (!handle_) return;
        if (read > 0)
            startTime();
        else
            nextRead_.once(loop_, kReadAgain, [this] { startTime(); });
    });
}

int SVHidapiManager::timerRun() {
    const int read = readReport(kPollReportBytes);
    if (store().chipPlan() == 2) {
        getDeivceInfoWithBuf(std::span<const std::uint8_t>(buffer_.data(), kPollReportBytes), read);
        return read;
    }
    if (read < static_cast<int>(kStatusBytes) || !pressStep(buffer_[7], true, buffer_[7])) return read;
    if (read > static_cast<int>(kStatusBytes) && (buffer_[8] == 2 || buffer_[8] == 4))
        SVLaserPenManager::sharedInstance().clearDraw();
    return read;
}

bool SVHidapiManager::pressStep(std::int64_t number, bool print, std::uint8_t byte) {
    const std::int64_t code = convertPressTypeWithNum(number);
    if (code == 0 || code == pressType_) return true;
    if (print) {
        char line[48];
        std::snprintf(line, sizeof line, "-----num:%ld,%02hhx", static_cast<long>(code), byte);
        platform::Log::write(line);
    }
    if (ReceiverKeyNumbers::cutsRecognition(pressType_, code)) return false;
    pressType_ = code;
    report(code);
    return true;
}

void SVHidapiManager::report(std::int64_t code) {
    if (callbackBlock_) callbackBlock_(true, code);
}

void SVHidapiManager::hidRequestSendCommand(std::span<const std::uint8_t> frame, Completion callback) {
    const auto done = [&callback](bool success) {
        if (callback) callback(success, "");
    };
    if (!handle_) {
        platform::Log::write("unable to open device");
        done(false);
        return;
    }
    std::array<std::uint8_t, 256> out{};
    std::copy_n(frame.begin(), std::min(frame.size(), out.size()), out.begin());
    out[0] = kReportId;
    const std::size_t length = store().chipPlan() == 2 ? 17 : 16;
    if (handle_->write(std::span<const std::uint8_t>(out.data(), length)) < 0) {
        platform::Log::write("Unable to write()");
        platform::Log::write("Error: " + narrow(handle_->error()));
        done(false);
        return;
    }
    platform::Log::write("write success");
    done(true);
}
