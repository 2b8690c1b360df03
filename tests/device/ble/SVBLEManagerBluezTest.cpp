/*
 * Drives the Bluetooth LE link through BluezAdapter against a mocked BlueZ on D-Bus. exportMouse
 * builds the device, service and characteristics and returns the paths the test needs; the test
 * then plays BlueZ's part by changing properties and watches the method calls the link makes. The
 * steps follow the life of one link, so a wait has to succeed before the next property change
 * makes sense.
 */
#include "BleTestBed.h"
#include "platform/ble/linux/BluezAdapter.h"
#include "support/MockBluez.h"

#include <gtest/gtest.h>

namespace {

using bluezmock::MockBluez;
using Method = sdbus::Struct<std::string, std::string, std::string, std::string>;

constexpr const char* kCharacteristic = "org.bluez.GattCharacteristic1";

// The regular mouse as BlueZ exports it: one command service with its five characteristics.
struct BluezMouse {
    std::string device;
    std::string notify;
    std::string write;
};

BluezMouse exportMouse(MockBluez& mock) {
    BluezMouse mouse;
    mouse.device = mock.addDevice("hci0", "AA:BB:CC:DD:EE:02", "Sorvane Mouse");
    // The link does not connect to a device that advertises no services, so the service UUID has
    // to be on the device itself before the scan.
    mock.update(
        mouse.device, "org.bluez.Device1",
        {{"UUIDs", sdbus::Variant(std::vector<std::string>{"a8253f01-0c51-4000-b84f-1500068fb5a3"})}});
    const std::string service = mouse.device + "/service0010";
    mock.addObject(service, "org.bluez.GattService1",
                   {{"UUID", sdbus::Variant(std::string("a8253f01-0c51-4000-b84f-1500068fb5a3"))},
                    {"Device", sdbus::Variant(sdbus::ObjectPath(mouse.device))},
                    {"Primary", sdbus::Variant(true)}},
                   {});
    // The handle is printed in decimal: 0x11 is 17, so the paths run from char0017 to char0021.
    // With this digit order the notify path ends in char0018 and the write path in char0019.
    int handle = 0x11;
    for (const char* digit : {"3", "2", "4", "6", "5"}) {
        const std::string path = service + "/char00" + std::to_string(handle++);
        mock.addObject(
            path, kCharacteristic,
            {{"UUID", sdbus::Variant("a8253f0" + std::string(digit) + "-0c51-4000-b84f-1500068fb5a3")},
             {"Service", sdbus::Variant(sdbus::ObjectPath(service))},
             {"Value", sdbus::Variant(std::vector<std::uint8_t>{})},
             {"Notifying", sdbus::Variant(false)}},
            {Method{
                 "StartNotify", "", "",
                 "self.UpdateProperties('org.bluez.GattCharacteristic1', {'Notifying': dbus.Boolean(True)})"},
             Method{"ReadValue", "a{sv}", "ay", "ret = []"}, Method{"WriteValue", "aya{sv}", "", ""}});
        if (std::string(digit) == "2") mouse.notify = path;
        if (std::string(digit) == "4") mouse.write = path;
    }
    return mouse;
}

TEST(SVBLEManagerOverBluez, TheLinkComesUpOverBlueZAndFramesFlowBothWays) {
    if (!MockBluez::available()) GTEST_SKIP() << "python3-dbusmock is not installed";
    MockBluez mock;
    ASSERT_EQ(mock.error(), "");
    // The adapter comes first because exportMouse adds its device under hci0.
    mock.addAdapter("hci0");
    const BluezMouse exported = exportMouse(mock);

    bletest::TestBed bed;
    bed.context.setService<platform::BleAdapter>(std::make_unique<platform::BluezAdapter>(bed.context.loop));
    bed.link().startScan();
    // D-Bus replies arrive through the loop, so the test pumps until the condition holds instead
    // of checking at once.
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.link().stateNOW() == 4; }, 10));
    EXPECT_EQ(bed.user().deviceName(), "Sorvane Mouse");
    ASSERT_TRUE(
        bed.context.loop.pumpUntil([&] { return !mock.calls(exported.device, "Connect").empty(); }, 10));

    // BlueZ resolves the services a moment after the connection.
    mock.update(exported.device, "org.bluez.Device1", {{"ServicesResolved", sdbus::Variant(true)}});
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.user().bleConnect(); }, 10));
    EXPECT_EQ(bed.link().stateNOW(), 5);
    // The identifier is the device address without colons, padded in front with zeros to the shape
    // of a UUID.
    EXPECT_EQ(bed.user().blueDeviceMac(), "00000000-0000-0000-0000-AABBCCDDEE02");

    // The value is changed only after StartNotify was called, so that the link is already
    // listening for it.
    ASSERT_TRUE(
        bed.context.loop.pumpUntil([&] { return !mock.calls(exported.notify, "StartNotify").empty(); }, 10));
    // The bytes are the start 0x4D, command 0x87, status 0, payload 7 and the end 0x4C, which sets
    // the lighting speed to 7.
    mock.update(exported.notify, kCharacteristic,
                {{"Value", sdbus::Variant(std::vector<std::uint8_t>{0x4D, 0x87, 0x00, 0x07, 0x4C})}});
    ASSERT_TRUE(bed.context.loop.pumpUntil([&] { return bed.item().lightingEffectsSpeed() == 7; }, 10));
    ASSERT_TRUE(
        bed.context.loop.pumpUntil([&] { return !mock.calls(exported.write, "WriteValue").empty(); }, 10));
    const auto write = mock.calls(exported.write, "WriteValue").front();
    // Argument 0 of WriteValue holds the bytes and argument 1 the options. The first write is the
    // acknowledgement of the frame above.
    EXPECT_EQ(write[0].get<std::vector<std::uint8_t>>(), (std::vector<std::uint8_t>{0x4D, 0x04, 0x10, 0x4C}));

    bed.link().cancelPeripheralConnection();
    ASSERT_TRUE(
        bed.context.loop.pumpUntil([&] { return !mock.calls(exported.device, "Disconnect").empty(); }, 10));
    EXPECT_FALSE(bed.user().bleConnect());
}

} // namespace
