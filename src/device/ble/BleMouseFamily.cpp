#include "device/ble/BleMouseFamily.h"

namespace {

constexpr const char* kBT52Name = "Mouse BT5.2";

constexpr BleMouseFamily kRegular{.read = "A8253F03-0C51-4000-B84F-1500068FB5A3",
                                  .notify = "A8253F02-0C51-4000-B84F-1500068FB5A3",
                                  .write = "A8253F04-0C51-4000-B84F-1500068FB5A3",
                                  .deviceType = 0,
                                  .readyAt = 5};
constexpr BleMouseFamily kBT52{.read = "A1520003-5A21-4F05-BC7D-AF01F617B664",
                               .notify = "A8253F02-0C51-4000-B84F-1500068FB5A3",
                               .write = "A1520002-5A21-4F05-BC7D-AF01F617B664",
                               .deviceType = 5,
                               .readyAt = 2};

// Joined as one text, so any part of a name (even one spanning the comma) is accepted.
constexpr const char* kAcceptedNames = "Sorvane Mouse,Sorvane KeyBoard,Mouse BT5.2";

} // namespace

const BleMouseFamily& BleMouseFamily::of(const std::string& peripheralName) {
    return peripheralName == kBT52Name ? kBT52 : kRegular;
}

bool BleMouseFamily::isAcceptedName(const std::string& peripheralName) {
    return std::string(kAcceptedNames).find(peripheralName) != std::string::npos;
}

bool BleMouseFamily::isBT52(const BleMouseFamily& family) {
    return &family == &kBT52;
}
