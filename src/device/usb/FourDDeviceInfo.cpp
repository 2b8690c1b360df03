#include "device/usb/FourDDeviceInfo.h"

#include "General/QZKit/NSString+QZ.h"
#include "device/DeviceState.h"

#include <algorithm>

namespace {

using devicestate::record;
using devicestate::store;

constexpr std::size_t kMouseWithFirmware = 46;
constexpr std::uint16_t kEditionVendor = 0x3151;
constexpr std::uint8_t kPointerModel = 202;

// The receiver edition of a 4D mouse by its product id (vendor 0x3151).
struct EditionRow {
    std::uint16_t productId;
    std::uint64_t edition;
};
constexpr EditionRow kEditionRows[] = {
    {0x31AB, 0}, {0x33AB, 0}, {0x34AB, 0}, {0x36AB, 0}, {0x37AB, 0}, {0x39AB, 0},
    {0x32AB, 1}, {0x35AB, 1}, {0x38AB, 1}, {0x3AAB, 2}, {0x3BAB, 2}, {0x3CAB, 2},
};

void setSensor(std::uint8_t sensor) {
    record().setIcType(sensor);
    store().setMouseDpiArrayWithType(sensor);
}

void setModel(std::uint8_t model) {
    record().setMouseType(model);
    store().setProductCode(std::to_string(model));
}

} // namespace

std::string FourDDeviceInfo::serialOrEmpty(std::string serial) {
    return std::all_of(serial.begin(), serial.end(), [](char c) { return c == '0'; }) ? std::string()
                                                                                      : serial;
}

std::uint8_t FourDDeviceInfo::readMouse(const HidFrameReader& payload) {
    auto& item = record();
    item.setSn(serialOrEmpty(payload.text(0, 30)));
    item.setPid(payload.le16(30));
    item.setVid(payload.le16(32));
    item.setLed(payload.at(34));
    item.setMic(payload.at(35));
    setSensor(payload.at(36));
    item.setDpi(payload.at(37));
    const std::uint8_t model = payload.at(38);
    setModel(model);
    item.setPowerPercent(payload.at(39));
    if (payload.size() >= kMouseWithFirmware) item.setFirmwareVersion(payload.text(40, 6));
    if (item.vid() == kEditionVendor)
        for (const auto& row : kEditionRows)
            if (row.productId == item.pid()) item.setMouseSource(row.edition);
    if (model == kPointerModel) item.setDeviceType(2);
    return model;
}

void FourDDeviceInfo::readBluetooth(const HidFrameReader& payload) {
    auto& item = record();
    item.setSn(serialOrEmpty(NSStringQZ::convertDataToHexStr(payload.range(0, 6))));
    item.setPid(payload.le16(6));
    item.setVid(payload.le16(8));
    // One byte for both: bit 1 the LED, bit 0 the microphone; larger values are not a state.
    if (const auto state = payload.at(10); state < 4) {
        item.setLed(state >> 1);
        item.setMic(state & 0x01);
    }
    setSensor(payload.at(11));
    item.setDpi(payload.at(12));
    setModel(payload.at(13));
    item.setPowerPercent(payload.at(14));
    item.setFirmwareVersion(NSStringQZ::convertDataToHexStr(payload.range(15, 1)));
}
