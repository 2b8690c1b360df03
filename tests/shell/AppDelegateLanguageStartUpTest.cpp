#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "shell/ShellTestBed.h"

#include <gtest/gtest.h>

using namespace shelltest;

// The choices the user saved in an earlier run are what the next launch works with: the UI table, the
// dictation language and the voice-translation target (the fourth entry unless another was chosen).
TEST(AppDelegateStartUp, SavedLanguageChoicesAreReadAtStartUp) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> saved;
        const char* uiCode;
        const char* okText;
        const char* dictation;
        const char* target;
    };
    const Case cases[] = {
        {"nothing saved", {}, "ZH_CN", "确定", "ZH_CN", "ZH_SC"},
        {"English UI, US English dictation",
         {{"uiLanguageIndexKey", 2}, {"audioLanguageIndexKey", 5}},
         "EN_US",
         "OK",
         "EN_US",
         "ZH_SC"},
        {"Traditional Chinese UI, first target",
         {{"uiLanguageIndexKey", 1}, {"toLanguageIndexKey", 0}},
         "ZH_TW",
         "確定",
         "ZH_CN",
         "ZH_CN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellTestBed bed;
        for (const auto& [key, value] : c.saved)
            bed.context.defaults.setInteger(key, value);
        bed.app.configData();
        auto& languages = SVLanguageManager::sharedInstance();
        EXPECT_EQ(languages.asrLanguageType(), 1);
        EXPECT_EQ(languages.readUILanguageCode(), c.uiCode);
        EXPECT_EQ(HNLLocalizedString::hnlAppLocalizedString("确定"), c.okText);
        EXPECT_EQ(languages.readAudioLanguageCode(), c.dictation);
        EXPECT_EQ(languages.readToLanguageCode(), c.target);
    }
}
