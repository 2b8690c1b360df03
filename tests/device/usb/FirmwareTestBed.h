// What the firmware-transfer tests share: the receiver test bed with a chip-plan-2 receiver open, firmware
// files written where the update manager points, and the transfer's notifications with their numbers.
#pragma once

#include "ReceiverTestBed.h"
#include "core/SVAppLog.h"
#include "device/update/SVOTAUpdateManager.h"
#include "platform/foundation/AtomicFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

namespace firmwaretest {

// The lines of a firmware file: hexadecimal values, two digits each, never 00 (so no frame ends in zeros
// that the bed's hex text would cut).
inline std::vector<std::uint8_t> dataBytes(std::size_t count, std::uint8_t seed = 1) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 7 + seed) % 255 + 1);
    return bytes;
}

inline std::string fileText(const std::string& header, const std::vector<std::uint8_t>& bytes) {
    std::string text = header;
    char line[8];
    for (const auto b : bytes) {
        std::snprintf(line, sizeof line, "%02x\r\n", b);
        text += line;
    }
    return text;
}

// The 12-byte header of the mouse's and the remote control's files, and the receiver's three lines.
const std::string kByteHeader = "AA\r\nBB\r\nCC\r\n";
const std::string kLineHeader = "01\r\n\r\n02\r\n03\r\n";

inline std::uint64_t sum(const std::vector<std::uint8_t>& bytes) {
    return std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0});
}

// A frame's hex text as the bed reports it: without its trailing zero bytes.
inline std::string trimmed(std::string text) {
    while (text.size() > 2 && text.ends_with("00"))
        text.resize(text.size() - 2);
    return text;
}

// Hex of `bytes` little-endian over `count` bytes.
inline std::string le(std::uint64_t value, int count) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return receivertest::hex(bytes);
}

struct FirmwareBed : receivertest::TestBed {
    devicesim::SimulatedReceiver* receiver = nullptr;
    std::vector<std::string> otaPosts;
    std::vector<double> progress;

    FirmwareBed() {
        for (const char* name :
             {devicenote::kUpdateOTASuccess, devicenote::kUpdateOTAFail, devicenote::kUpdateOTACancel})
            observers.add(context.notificationCenter().addObserver(
                name, [this](const platform::Notification& n) { otaPosts.push_back(n.name); }));
        observers.add(context.notificationCenter().addObserver(
            devicenote::kUpdateOTAProgress,
            [this](const platform::Notification& n) { progress.push_back(n.number.value_or(-1)); }));
        receiver = &open(0x3151, 0x22AB);
        user().setIsSupportKeySetting(true);
        user().setMouseIsConnect(true);
    }

    std::string writeFile(const std::string& name, const std::string& text) {
        const std::string path = context.paths().documents() + "/" + name;
        EXPECT_EQ(platform::writeFileAtomically(path, text), "");
        return path;
    }
    void mouseFile(const std::string& text) {
        SVOTAUpdateManager::sharedInstance().setFilePath(writeFile("mouse.txt", text));
    }
    void dongleFile(const std::string& text) {
        SVOTAUpdateManager::sharedInstance().setFilePathDongle(writeFile("dongle.txt", text));
    }
    std::vector<std::string> sent() { return TestBed::sent(*receiver); }
    // Everything the app log holds so far.
    std::string appLog() {
        SVAppLog::sharedInstance().drain();
        std::string all;
        bool ok = false;
        for (const auto& file : std::filesystem::directory_iterator(context.paths().documents() + "/Log"))
            all += platform::readWholeFile(file.path().string(), ok);
        return all;
    }
};

} // namespace firmwaretest
