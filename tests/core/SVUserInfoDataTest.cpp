/*
 * Checks the settings store from a clean installation through changes to the next launch. Setters
 * write to the defaults of the TestContext, whose write and flush counters show when a value is
 * really stored, while the password goes to the credential store under the account name.
 * context.relaunch() stands for a new run over the same stored data, so a value read after it
 * comes from storage and not from memory. The tests build the context first, because the shared
 * instance, its services and its doubles all work within it.
 */
#include "core/SVUserInfoData.h"

#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "device/usb/HIDDevice.h"
#include "platform/dictation/FakeDictationEngine.h"
#include "support/TestContext.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// Gives isIFlyAsr a language code that the test chooses, in place of the one the real manager
// would work out.
class LanguageDouble : public SVLanguageManager {
public:
    std::string code = "ZH_CN";
    std::string readAudioLanguageCode() override { return code; }
};

// Counts hot key registrations, so a test can tell whether a setter reached the device object.
class HotKeyCounter : public HIDDevice {
public:
    int registrations = 0;
    void registerHotKey() override { ++registrations; }
};

// Fetches the shared instance on each call. After context.relaunch() the tests call it again
// instead of using a reference taken earlier, so that they read the settings of the new run.
SVUserInfoData& store() {
    return SVUserInfoData::sharedInstance();
}

} // namespace

TEST(SVUserInfoData, CleanInstallation) {
    platform::TestContext context;
    auto& s = store();
    EXPECT_TRUE(s.screenshotsTranslateSwitch());
    EXPECT_TRUE(s.compatibleModeSwitch());
    EXPECT_TRUE(s.rgbSwitch());
    EXPECT_TRUE(s.longVoiceModeSwitch());
    EXPECT_FALSE(s.bootUpSwitch());
    EXPECT_FALSE(s.wordInputSwitch());
    EXPECT_FALSE(s.punctuationSwitch());
    EXPECT_FALSE(s.voiceBroadcastSwitch());
    EXPECT_FALSE(s.rememberPasswordSwitch());
    EXPECT_EQ(s.voiceWakeUpIndex(), 0);
    EXPECT_EQ(s.laserPenVoiceFunctionIndex(), 0);
    EXPECT_EQ(s.lowPowerNum(), 10);
    EXPECT_EQ(s.account(), "");
    EXPECT_EQ(s.password(), "");
    EXPECT_EQ(s.xunFeiAppId(), "a1c0d9b3");
    EXPECT_EQ(s.xunFeiAppKey(), "c39fce7b7f5d8c7ff15b5a9bc6aa01d0");
    EXPECT_EQ(s.IFlytekChip_token(), std::nullopt);
    EXPECT_TRUE(s.funcSwitch());
    EXPECT_FALSE(s.isConnect());
    EXPECT_EQ(s.appKey(), "9d471a294e62e2bbb345b997a0f4a2bd");

    const std::string folder = context.paths().documents() + "/Screenshots";
    // The getter answers with a trailing slash, and the folder exists on disk by then even though
    // no path was ever set.
    EXPECT_EQ(s.screenshotsPath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // Creation reads; only the device record, made by the app key's fall-back, writes.
    EXPECT_EQ(context.defaults.writeCount(), context.defaults.writeCount("SV_Sorvane_DongleVersion_Key"));
    // The default folder is worked out, not stored, so a path under this key is one that was set.
    EXPECT_FALSE(context.defaults.hasKey("screenshotsPathKey"));
}

// Texts are read as the kind the setting needs: "0" is false, "1" is true and "25" is 25. Those
// three differ from the clean defaults of true, false and 10, so the stored value must have been
// used. A text that is no switch value gives false, and an array gives 0.
TEST(SVUserInfoData, StoredValuesOfOtherKindsAreConverted) {
    platform::TestContext context(json{{"rgbSwitchKey", "0"},
                                       {"punctuationSwitchKey", "1"},
                                       {"lowPowerNumKey", "25"},
                                       {"bootUpSwitchKey", "garbage"},
                                       {"laserPenVoiceFunctionIndexKey", json::array()}});
    EXPECT_FALSE(store().rgbSwitch());
    EXPECT_TRUE(store().punctuationSwitch());
    EXPECT_EQ(store().lowPowerNum(), 25);
    EXPECT_FALSE(store().bootUpSwitch());
    EXPECT_EQ(store().laserPenVoiceFunctionIndex(), 0);
}

TEST(SVUserInfoData, SwitchesAndNumbersWriteOnlyOnChange) {
    platform::TestContext context;
    auto& s = store();
    // Installed before the setters run, so that registrations reach the counter.
    auto& hotKeys = context.setShared<HIDDevice>(std::make_unique<HotKeyCounter>());
    // These three values equal the clean defaults, so the setters find no change and neither write
    // nor register.
    s.setRgbSwitch(true);
    s.setLowPowerNum(10);
    s.setVoiceWakeUpIndex(0);
    EXPECT_EQ(context.defaults.writeCount(), 0);
    EXPECT_EQ(hotKeys.registrations, 0);

    s.setRgbSwitch(false);
    s.setLowPowerNum(20);
    s.setVoiceWakeUpIndex(2);
    // Each changed setting costs one write and one flush, while the three changes together
    // register the hot keys once.
    EXPECT_EQ(context.defaults.writeCount(), 3);
    EXPECT_EQ(context.defaults.flushCount(), 3);
    EXPECT_EQ(hotKeys.registrations, 1);
    // Stored as a JSON boolean and number, not as text.
    EXPECT_EQ(context.defaults.objectForKey("rgbSwitchKey"), json(false));
    EXPECT_EQ(context.defaults.objectForKey("lowPowerNumKey"), json(20));

    context.relaunch();
    EXPECT_FALSE(store().rgbSwitch());
    EXPECT_EQ(store().lowPowerNum(), 20);
    EXPECT_EQ(store().voiceWakeUpIndex(), 2);
}

// While no key is set, the answer follows the mouse source at the time of the call. An empty key
// counts as set and hides the fall-back; nil brings the fall-back back.
TEST(SVUserInfoData, AppKeyNilEmptyAndFallBackByEdition) {
    platform::TestContext context;
    auto& s = store();
    s.mouseInfoItem().setMouseSource(1);
    EXPECT_EQ(s.appKey(), "2bf60b443a0e329d5e1e3489a273b179");
    s.mouseInfoItem().setMouseSource(2);
    EXPECT_EQ(s.appKey(), "7cfd6e4c97d0cecbb5a3e93eab50c433");

    // Starts the count afresh, so the next check sees just the two calls below.
    context.defaults.resetCounts();
    s.setAppKey(std::string());
    EXPECT_EQ(s.appKey(), "");
    s.setAppKey(std::string()); // written on every call
    EXPECT_EQ(context.defaults.writeCount("appKey"), 2);

    // Nil and empty differ only within a run. Nil restores the fall-back in memory but is stored
    // as an empty text, so after the relaunch the key reads as empty and the fall-back stays
    // hidden.
    s.setAppKey(std::nullopt);
    EXPECT_EQ(s.appKey(), "7cfd6e4c97d0cecbb5a3e93eab50c433");
    EXPECT_EQ(context.defaults.objectForKey("appKey"), json(""));
    context.relaunch();
    EXPECT_EQ(store().appKey(), "");
}

// Text settings do not share one rule for nil, empty and repeated values, so each setter is
// checked by its own: the account, the chip token and the app id behave differently.
TEST(SVUserInfoData, TextSettingRules) {
    platform::TestContext context;
    auto& s = store();
    // Nil on an account that is already empty changes nothing, so nothing is written.
    s.setAccount(std::nullopt);
    EXPECT_EQ(context.defaults.writeCount(), 0);
    EXPECT_EQ(s.account(), "");

    // A non-empty token is written on every call, even when it is the same, which gives 2 writes.
    // The empty and nil calls that follow are ignored and leave both the count's value and the
    // token as they were.
    s.setIFlytekChip_token(std::string("t1"));
    s.setIFlytekChip_token(std::string("t1"));
    EXPECT_EQ(context.defaults.writeCount("IFlytekChip_tokenKey"), 2);
    s.setIFlytekChip_token(std::string());
    s.setIFlytekChip_token(std::nullopt);
    EXPECT_EQ(s.IFlytekChip_token(), "t1");
    EXPECT_EQ(context.defaults.objectForKey("IFlytekChip_tokenKey"), json("t1"));

    // Setting the id already in force writes nothing. Nil removes the key, and the removal counts
    // as one write.
    s.setXunFeiAppId(std::string("a1c0d9b3"));
    EXPECT_EQ(context.defaults.writeCount("xunFeiAppId"), 0);
    s.setXunFeiAppId(std::nullopt);
    EXPECT_EQ(context.defaults.writeCount("xunFeiAppId"), 1);
    EXPECT_FALSE(context.defaults.hasKey("xunFeiAppId"));
    context.relaunch();
    EXPECT_EQ(store().xunFeiAppId(), "a1c0d9b3"); // the key is gone, so the shipped id applies again
}

// With no product code set, the first read takes the mouse type and keeps it: 56 stays "56" after
// the type becomes 99. A code set explicitly replaces it, and an empty one drops it, so the next
// read takes the current type, "99".
TEST(SVUserInfoData, ProductCodeFallBackLatchesTheModelCode) {
    platform::TestContext context;
    auto& s = store();
    s.mouseInfoItem().setMouseType(56);
    EXPECT_EQ(s.productCode(), "56");
    s.mouseInfoItem().setMouseType(99);
    EXPECT_EQ(s.productCode(), "56");
    s.setProductCode(std::string("487"));
    EXPECT_EQ(s.productCode(), "487");
    s.setProductCode(std::string());
    EXPECT_EQ(s.productCode(), "99");
}

TEST(SVUserInfoData, DisabledModels) {
    struct Case {
        const char* code;
        bool disabled;
    };
    // The code is compared as a number read from its start, with leading spaces skipped and
    // trailing letters ignored: "370abc" reads as 370 and " 412" as 412. It is no prefix match,
    // since "3700" reads as 3700 and stays enabled.
    const Case cases[] = {{"370", true},   {"328", true},    {"282", true},  {"412", true}, {"37", false},
                          {"3700", false}, {"370abc", true}, {" 412", true}, {"", false}};
    for (const auto& c : cases) {
        platform::TestContext context;
        SCOPED_TRACE(c.code);
        store().setProductCode(std::string(c.code));
        EXPECT_EQ(store().isDisableDevice(), c.disabled);
    }
}

// Vendor dictation needs three things at once: an engine, long voice mode off, and a language code
// among ZH_CN, ZH_TW and EN_US. EN_GB is refused, so English alone is not enough.
TEST(SVUserInfoData, VendorDictationNeedsAnEngineAndLongVoiceModeOff) {
    struct Case {
        const char* code;
        bool longVoice;
        bool engine;
        bool vendor;
    };
    const Case cases[] = {{"ZH_CN", true, true, false},  {"EN_US", true, true, false},
                          {"ZH_CN", false, true, true},  {"ZH_TW", false, true, true},
                          {"EN_US", false, true, true},  {"KO_KR", false, true, false},
                          {"EN_GB", false, true, false}, {"ZH_CN", false, false, false}};
    for (const auto& c : cases) {
        platform::TestContext context;
        SCOPED_TRACE(std::string(c.code) + (c.engine ? " with an engine" : " without an engine"));
        // Without this service the store finds no engine, which is the last case.
        if (c.engine)
            context.setService<platform::DictationEngine>(std::make_unique<platform::FakeDictationEngine>());
        // setShared returns the installed double, so its code can be set in the same statement,
        // before isIFlyAsr reads it.
        context.setShared<SVLanguageManager>(std::make_unique<LanguageDouble>()).code = c.code;
        // Set in every case, because a clean installation has long voice mode on and that alone
        // rules the vendor out.
        store().setLongVoiceModeSwitch(c.longVoice);
        EXPECT_EQ(store().isIFlyAsr(), c.vendor);
    }
}

TEST(SVUserInfoData, ConnectionIsEitherLink) {
    platform::TestContext context;
    auto& s = store();
    s.setMouseIsConnect(true);
    EXPECT_TRUE(s.isConnect());
    // The mouse link is dropped first, so the next answer can come from the Bluetooth link alone.
    s.setMouseIsConnect(false);
    s.setBleConnect(true);
    EXPECT_TRUE(s.isConnect());
    s.setIsConnect(false); // the plain flag never decides
    EXPECT_TRUE(s.isConnect());
}

TEST(SVUserInfoDataPassword, LivesInTheCredentialStoreUnderTheAccount) {
    platform::TestContext context;
    auto& s = store();
    s.setAccount(std::string("alice@example.com"));
    s.setPassword(std::string("s3cret"));
    EXPECT_EQ(context.credentials.items().at("alice@example.com"), "s3cret");
    // Searches the whole dump of the defaults, so the password may not turn up under any key.
    EXPECT_EQ(context.defaults.snapshot().dump().find("s3cret"), std::string::npos);

    // A new account takes the password along: the entry moves to the new name and none stays under
    // the old one.
    s.setAccount(std::string("bob@example.com"));
    EXPECT_EQ(context.credentials.items().count("alice@example.com"), 0u);
    EXPECT_EQ(context.credentials.items().at("bob@example.com"), "s3cret");

    context.relaunch();
    EXPECT_EQ(store().account(), "bob@example.com");
    EXPECT_EQ(store().password(), "s3cret");
    // Nil deletes the entry instead of storing an empty password.
    store().setPassword(std::nullopt);
    EXPECT_TRUE(context.credentials.items().empty());
}

// By the time password() has answered, the clear text is in the credential store under the
// account, its key is gone from the defaults, and the defaults have been flushed.
TEST(SVUserInfoDataPassword, LegacyClearTextPasswordMovesIntoTheKeyring) {
    platform::TestContext context(json{{"accountKey", "13800000000"}, {"passwordKey", "old-pw"}});
    EXPECT_EQ(store().password(), "old-pw");
    EXPECT_EQ(context.credentials.items().at("13800000000"), "old-pw");
    EXPECT_FALSE(context.defaults.hasKey("passwordKey"));
    EXPECT_GE(context.defaults.flushCount(), 1);
}

TEST(SVUserInfoDataPassword, LegacyPasswordStaysWhenNoKeyringTakesIt) {
    platform::TestContext context(json{{"accountKey", "13800000000"}, {"passwordKey", "old-pw"}});
    // Must precede the first use of the store, or the password would already have moved. While the
    // credential store is unavailable, the clear copy is the only one and has to stay; the next
    // launch that finds the store available completes the move.
    context.credentials.setAvailable(false);
    EXPECT_EQ(store().password(), "old-pw");
    EXPECT_EQ(context.defaults.objectForKey("passwordKey"), json("old-pw"));
    context.credentials.setAvailable(true);
    context.relaunch();
    EXPECT_EQ(store().password(), "old-pw");
    EXPECT_FALSE(context.defaults.hasKey("passwordKey"));
}

// A password that earlier installations left in clear text must never come back once the user has cleared
// or changed it, whether or not a keyring takes it, and no later change leaves the old clear copy behind.
TEST(SVUserInfoDataPassword, LaterChangesReplaceTheLegacyCopy) {
    struct Case {
        const char* name;
        bool keyring;
        // Applied to the running store after it has read the old password.
        std::function<void(SVUserInfoData&)> change;
        std::string password;            // what the next launch reads
        std::optional<json> legacyAfter; // what is left under "passwordKey"
    };
    // With a keyring nothing is left under the clear key. Without one, a new password overwrites
    // the old under that key, a new account keeps it there, and clearing removes it.
    const Case cases[] = {
        {"cleared, keyring", true, [](SVUserInfoData& s) { s.setPassword(std::nullopt); }, "", std::nullopt},
        {"cleared, no keyring", false, [](SVUserInfoData& s) { s.setPassword(std::string()); }, "",
         std::nullopt},
        {"changed, keyring", true, [](SVUserInfoData& s) { s.setPassword(std::string("new-pw")); }, "new-pw",
         std::nullopt},
        {"changed, no keyring", false, [](SVUserInfoData& s) { s.setPassword(std::string("new-pw")); },
         "new-pw", json("new-pw")},
        {"new account, keyring", true, [](SVUserInfoData& s) { s.setAccount(std::string("13900000000")); },
         "old-pw", std::nullopt},
        {"new account, no keyring", false,
         [](SVUserInfoData& s) { s.setAccount(std::string("13900000000")); }, "old-pw", json("old-pw")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestContext context(json{{"accountKey", "13800000000"}, {"passwordKey", "old-pw"}});
        context.credentials.setAvailable(c.keyring);
        // This read comes before the change, so in the keyring cases the move is already done and
        // the change acts on the keyring's copy.
        ASSERT_EQ(store().password(), "old-pw");
        c.change(store());
        // Without the relaunch the check could pass on the value in memory while the old password
        // was still stored.
        context.relaunch();
        EXPECT_EQ(store().password(), c.password);
        EXPECT_EQ(context.defaults.objectForKey("passwordKey"), c.legacyAfter);
    }
}

// An empty text under the old key is not a password to move: it is removed, and the keyring's
// entry is neither overwritten nor deleted.
TEST(SVUserInfoDataPassword, AnEmptyLegacyValueNeverHidesTheKeyringsPassword) {
    platform::TestContext context(json{{"accountKey", "13800000000"}, {"passwordKey", ""}});
    // Put straight into the credential store, past the settings store; the relaunch then makes the
    // next read start from stored data.
    context.credentials.store("13800000000", "kept-pw");
    context.relaunch();
    EXPECT_EQ(store().password(), "kept-pw");
    EXPECT_FALSE(context.defaults.hasKey("passwordKey"));
    EXPECT_EQ(context.credentials.items().at("13800000000"), "kept-pw");
}
