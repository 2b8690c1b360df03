#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "platform/audio/FakeAudioDevices.h"
#include "shell/AppDelegate.h"
#include "support/TestContext.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The device links stay idle: only the language choices are looked at here.
struct IdleReceiver : HIDDevice {
    void startMonitor() override {}
};
struct IdleBle : SVBLEManager {
    void startScan() override {}
};

void startUp(platform::TestContext& context) {
    context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
    context.setShared<HIDDevice>(std::make_unique<IdleReceiver>());
    context.setShared<SVBLEManager>(std::make_unique<IdleBle>());
    AppDelegate::sharedInstance().configData();
}

} // namespace

// The choices the user saved in an earlier run are what the next launch works with: the UI table, the
// dictation language and the voice-translation target (the fourth entry unless another was chosen).
TEST(AppDelegateStartUp, SavedLanguageChoicesAreReadAtStartUp) {
    struct Case {
        const char* name;
        std::function<void(SVLanguageManager&)> saved;
        const char* uiCode;
        const char* okText;
        const char* dictation;
        const char* target;
    };
    const Case cases[] = {
        {"nothing saved", [](SVLanguageManager&) {}, "ZH_CN", "确定", "ZH_CN", "ZH_SC"},
        {"English UI, US English dictation",
         [](SVLanguageManager& l) {
             l.setUiLanguageIndex(2);
             l.setAudioLanguageIndex(5);
         },
         "EN_US", "OK", "EN_US", "ZH_SC"},
        {"Traditional Chinese UI, first target",
         [](SVLanguageManager& l) {
             l.setUiLanguageIndex(1);
             l.setToLanguageIndex(0);
         },
         "ZH_TW", "確定", "ZH_CN", "ZH_CN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TestContext context;
        // The earlier run started up as well before the user chose.
        SVLanguageManager::sharedInstance().setAsrLanguageType(1);
        c.saved(SVLanguageManager::sharedInstance());
        context.relaunch();
        startUp(context);
        auto& languages = SVLanguageManager::sharedInstance();
        EXPECT_EQ(languages.asrLanguageType(), 1);
        EXPECT_EQ(languages.readUILanguageCode(), c.uiCode);
        EXPECT_EQ(HNLLocalizedString::hnlAppLocalizedString("确定"), c.okText);
        EXPECT_EQ(languages.readAudioLanguageCode(), c.dictation);
        EXPECT_EQ(languages.readToLanguageCode(), c.target);
    }
}
