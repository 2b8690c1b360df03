/*
 * Checks which values of the mouse record live in the store, which just in memory, and which in
 * both. The record is reached through SVUserInfoData, and a relaunch shows what was stored. Write
 * and flush counts on the test's defaults tell the setters' rules apart.
 */
#include "core/SVMouseInfoItem.h"

#include "core/SVUserInfoData.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {
SVMouseInfoItem& record() {
    return SVUserInfoData::sharedInstance().mouseInfoItem();
}
} // namespace

TEST(SVMouseInfoItem, CleanInstallation) {
    platform::TestContext context;
    auto& r = record();
    EXPECT_EQ(r.vid(), 0);
    EXPECT_EQ(r.pid(), 0);
    EXPECT_EQ(r.dpi(), 0);
    EXPECT_EQ(r.led(), 0);
    EXPECT_EQ(r.powerPercent(), 0.0);
    EXPECT_EQ(r.mouseType(), 0u);
    EXPECT_EQ(r.mouseSource(), 0u);
    EXPECT_EQ(r.sn(), "");
    EXPECT_EQ(r.dongleVersion(), "");
    EXPECT_EQ(r.firmwareVersion(), "");
    EXPECT_EQ(r.icType(), 1u);
    EXPECT_EQ(r.deviceType(), 1u);
    // Creation empties the stored receiver version and writes nothing else.
    EXPECT_EQ(context.defaults.writeCount(), 1);
    EXPECT_EQ(context.defaults.objectForKey("SV_Sorvane_DongleVersion_Key"), json(""));
}

TEST(SVMouseInfoItem, ThreeReadModesAcrossALaunch) {
    platform::TestContext context;
    auto& r = record();
    r.setVid(0x248A);
    r.setSn(std::string("SN-1"));
    r.setMouseType(56);
    r.setIcType(3);
    r.setMouseSource(2);
    r.setDongleVersion(std::string("3.00"));
    r.setFirmwareVersion(std::string("1.2.3"));
    r.setdeviceType(5);
    r.setMic(1);

    // From here on a value can come only from the store or from a default, which sorts the fields
    // into the groups marked below.
    context.relaunch();
    auto& again = record();
    EXPECT_EQ(again.vid(), 0x248A); // the store alone
    EXPECT_EQ(again.sn(), "SN-1");
    EXPECT_EQ(again.firmwareVersion(), "1.2.3");
    EXPECT_EQ(again.dongleVersion(), ""); // emptied by creation
    EXPECT_EQ(again.mouseType(), 56u);    // memory, the store as fall-back
    EXPECT_EQ(again.icType(), 3u);
    EXPECT_EQ(again.mouseSource(), 0u); // memory alone
    EXPECT_EQ(again.deviceType(), 1u);
    EXPECT_EQ(again.mic(), 0);
}

TEST(SVMouseInfoItem, SetterRules) {
    platform::TestContext context;
    auto& r = record();
    r.setIcType(4);
    // Leaves out the writes made by creation and by the first setIcType().
    context.defaults.resetCounts();
    r.setIcType(4);
    EXPECT_EQ(context.defaults.writeCount(), 0);
    r.setDpi(2);
    r.setDpi(2);
    // The dpi is written on every call, even when unchanged, whereas the repeated icType above was
    // not.
    EXPECT_EQ(context.defaults.writeCount("SV_Sorvane_Dpi_Key"), 2);

    r.setDpi(0);
    EXPECT_EQ(context.defaults.objectForKey("SV_Sorvane_Dpi_Key"), json(0));
    EXPECT_EQ(r.dpi(), 0);

    // Zero is not kept as a device type: the getter answers 1, as on a clean installation.
    r.setDeviceType(0);
    EXPECT_EQ(r.deviceType(), 1u);
    r.setDeviceType(2);
    EXPECT_EQ(r.deviceType(), 2u);
    EXPECT_FALSE(context.defaults.hasKey("SV_Sorvane_DeviceType_Key"));

    // Clearing differs by field: the firmware version is stored as an empty string, while the
    // serial number's key is removed.
    r.setFirmwareVersion(std::nullopt);
    EXPECT_EQ(context.defaults.objectForKey("SVFirmwareVersionKey"), json(""));
    r.setSn(std::string("X"));
    r.setSn(std::nullopt);
    EXPECT_FALSE(context.defaults.hasKey("SV_Sorvane_Sn_Key"));
    EXPECT_EQ(r.sn(), "");
    // As many flushes as writes since the reset, so the setters do not leave changes unsaved.
    EXPECT_EQ(context.defaults.flushCount(), context.defaults.writeCount());
}

TEST(SVMouseInfoItem, StoredDpiServesWhileTheHeldOneIsZero) {
    // The new record holds a dpi of 0, so the stored 3 is answered. Once 5 is set, the held value
    // wins. For icType an absent key would give 1.
    platform::TestContext context(json{{"SV_Sorvane_Dpi_Key", 3}, {"SV_Sorvane_IcType_Key", 0}});
    EXPECT_EQ(record().dpi(), 3);
    EXPECT_EQ(record().icType(), 0u); // a stored 0 is a stored value, not an absent one
    record().setDpi(5);
    EXPECT_EQ(record().dpi(), 5);
}
