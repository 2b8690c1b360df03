#include "core/SVUserInfoData.h"
#include "settings/SVKeyPressManager.h"
#include "support/TestContext.h"
#include "voice/SVAudioMonitorService.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Presses = std::vector<std::pair<std::int64_t, std::int64_t>>; // (press kind, key)

class RecordingKeys : public SVKeyPressManager {
public:
    void handlePressKeyEvent(std::int64_t pressEvent, std::int64_t keyType) override {
        presses.emplace_back(pressEvent, keyType);
    }
    Presses presses;
};

struct KeyCodeCase {
    std::int64_t code;
    Presses presses;
};

TEST(DeviceKeyCodes, ReachTheKeyActionRunnerAsKeyAndPressKind) {
    const KeyCodeCase cases[] = {{51, {{1, 3}}}, {52, {{2, 3}}}, {54, {{4, 3}}}, {55, {{1, 4}}},
                                 {58, {{4, 4}}}, {61, {{3, 5}}}, {66, {{4, 6}}}, {67, {{1, 7}}},
                                 {70, {{4, 7}}}, {71, {}},       {0, {}},        {33, {}}};
    for (const auto& c : cases) {
        platform::TestContext context;
        auto& keys = context.setShared<SVKeyPressManager>(std::make_unique<RecordingKeys>());
        SVAudioMonitorService::sharedInstance().hidCallbackType(c.code);
        EXPECT_EQ(keys.presses, c.presses) << c.code;
    }
}

TEST(DeviceKeyCodes, AreIgnoredWhileTheProductsFunctionSwitchIsOff) {
    platform::TestContext context;
    auto& keys = context.setShared<SVKeyPressManager>(std::make_unique<RecordingKeys>());
    auto& user = SVUserInfoData::sharedInstance();
    user.setProductCode("260");
    user.setFuncSwitch(false);
    SVAudioMonitorService::sharedInstance().hidCallbackType(55);
    EXPECT_TRUE(keys.presses.empty());
    user.setFuncSwitch(true);
    SVAudioMonitorService::sharedInstance().hidCallbackType(55);
    EXPECT_EQ(keys.presses.size(), 1u);
}

TEST(KeyActionRunner, MakesTheKeysConfigurable) {
    platform::TestContext context;
    SVUserInfoData::sharedInstance().setIsSupportKeySetting(false);
    SVKeyPressManager::sharedInstance();
    EXPECT_TRUE(SVUserInfoData::sharedInstance().isSupportKeySetting());
}

} // namespace
