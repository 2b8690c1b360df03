// The controller's voice commands against the real store, executor and tables: which command a spoken
// text runs, the fall-back from the first target to the second and to a web search, and the search
// address of each engine.
#include "core/SVLanguageManager.h"
#include "voice/CommandRunBed.h"
#include "voice/SVAudioMonitorService.h"
#include "voice/SVCommandTables.h"
#include "voice/SVCommandViewModel.h"
#include "voice/VoiceKeyTestBed.h"

#include <gtest/gtest.h>

namespace {

using voicetest::CommandRunBed;

class CountingPopup : public SVPopupWindowTool {
public:
    using SVPopupWindowTool::dismissSpeechView;
    void dismissSpeechView() override {
        ++dismissals;
        SVPopupWindowTool::dismissSpeechView();
    }
    int dismissals = 0;
};

std::shared_ptr<SVVoiceCommandItem> userCommand(const std::string& word, const std::string& kind,
                                                std::optional<std::string> target) {
    auto item = std::make_shared<SVVoiceCommandItem>();
    item->setCustomCmd(word);
    item->setCmdType(kind);
    item->setCustomName(std::move(target));
    return item;
}

std::shared_ptr<SVVoiceCommandItem> commonCommand(const std::string& word, const std::string& kind,
                                                  const std::string& target) {
    auto item = std::make_shared<SVVoiceCommandItem>();
    item->setCmdWord(word);
    item->setCmdType(kind);
    item->setCmdExecute(target);
    return item;
}

constexpr const char* kBaidu = "https://www.baidu.com/s?ie=utf-8&wd=";

struct MatchingBed : CommandRunBed {
    MatchingBed() {
        for (const char* table : {SVCommandTables::kCommon, SVCommandTables::kCustomize})
            store().createSQLTableWithtableName(table, SVVoiceCommandItem());
    }
    SVCommandViewModel& store() { return SVCommandViewModel::sharedInstance(); }
    SVAudioMonitorService& controller() { return SVAudioMonitorService::sharedInstance(); }
    const std::vector<std::string>& opened() const { return workspace.openedURLs; }

    ui::headless::UiDriver ui;
    CountingPopup& popup = context.setShared<SVPopupWindowTool>(std::make_unique<CountingPopup>());
};

TEST(SVAudioMonitorServiceCommands, AUserCommandWinsOverACommonCommandWithTheSameWord) {
    MatchingBed bed;
    bed.store().setCommonCmdListArray({commonCommand("新闻", "website", "common.example")});
    bed.store().setCustomizeCmdListArray({userCommand("新闻", "website", "user.example")});
    bed.controller().requestMatchingCmd("新闻");
    EXPECT_EQ(bed.opened(), (std::vector<std::string>{"http://user.example"}));
    EXPECT_EQ(bed.popup.dismissals, 1);
}

TEST(SVAudioMonitorServiceCommands, ACommonCommandRunsItsSecondTarget) {
    MatchingBed bed;
    bed.store().setCommonCmdListArray({commonCommand("天气", "website", "weather.example")});
    bed.controller().requestMatchingCmd("天气");
    EXPECT_EQ(bed.opened(), (std::vector<std::string>{"http://weather.example"}));
}

TEST(SVAudioMonitorServiceCommands, WordsMatchIgnoringCaseAndSentencesOnlyWithTheWordsOwnCase) {
    const struct {
        const char* word;
        const char* spoken;
        bool matches;
    } cases[] = {
        {"Chrome", "chrome", true},
        {"Ärzte", "äRZTE", true},
        {"Chrome", "(CHROME)", true},
        {"Chrome", "open Chrome now", true},
        {"Chrome", "open chrome now", false},
        {"", "anything", false},
        {"Chrome", "#%", false},
    };
    for (const auto& c : cases) {
        const SVVoiceCommandList list = {userCommand(c.word, "website", "x.example")};
        EXPECT_EQ(SVAudioMonitorService::searchCmdFromCommandArr(list, c.spoken) != nullptr, c.matches)
            << c.word << " / " << c.spoken;
    }
}

TEST(SVAudioMonitorServiceCommands, TheFirstCommandInTheListThatMatchesWins) {
    const auto shorter = userCommand("音乐", "website", "a.example");
    const auto exact = userCommand("播放音乐", "website", "b.example");
    EXPECT_EQ(SVAudioMonitorService::searchCmdFromCommandArr({shorter, exact}, "播放音乐"), shorter);
    EXPECT_EQ(SVAudioMonitorService::searchCmdFromCommandArr({exact, shorter}, "播放音乐"), exact);
}

TEST(SVAudioMonitorServiceCommands, AFailedFirstTargetFallsBackToTheSecondWithoutDismissingThePopup) {
    MatchingBed bed;
    auto command = userCommand("项目", "folder", "file:///nothing/stored/");
    command->setCmdExecute(bed.storeLocation(bed.folder));
    bed.store().setCustomizeCmdListArray({command});
    bed.controller().requestMatchingCmd("项目");
    EXPECT_EQ(bed.workspace.openedFiles, (std::vector<std::string>{bed.folder + "/"}));
    EXPECT_TRUE(bed.opened().empty());
    EXPECT_EQ(bed.popup.dismissals, 0);
}

TEST(SVAudioMonitorServiceCommands, BothTargetsFailingSearchesForTheCommandWord) {
    MatchingBed bed;
    bed.store().setCustomizeCmdListArray({userCommand("报告", "file", "file:///nothing/a.txt")});
    bed.controller().requestMatchingCmd("打开报告");
    EXPECT_EQ(bed.opened(), (std::vector<std::string>{std::string(kBaidu) + "%E6%8A%A5%E5%91%8A"}));
}

TEST(SVAudioMonitorServiceCommands, NoMatchSearchesTheSpokenTextWithTheChosenEngine) {
    const struct {
        std::uint64_t engine;
        const char* spoken;
        std::string opened;
    } cases[] = {
        {0, "hello", std::string(kBaidu) + "hello"},
        {1, "hello", "https://www.google.com/search?q=hello"},
        {2, "hello", "https://search.yahoo.co.jp/search?ei=UTF-8&p=hello"},
        {5, "hello", std::string(kBaidu) + "hello"},
        // A text that trims to nothing matches nothing and is searched as spoken.
        {0, "##", std::string(kBaidu) + "%23%23"},
        // Encoded as a query value, the symbols stay part of the search.
        {1, "C# & more", "https://www.google.com/search?q=C%23%20%26%20more"},
        {1, "100%", "https://www.google.com/search?q=100%25"},
    };
    for (const auto& c : cases) {
        MatchingBed bed;
        SVLanguageManager::sharedInstance().setSearchEngineTag(c.engine);
        bed.controller().requestMatchingCmd(c.spoken);
        EXPECT_EQ(bed.opened(), (std::vector<std::string>{c.opened})) << c.spoken;
    }
}

TEST(SVAudioMonitorServiceCommands, CountsTheUnitsOfOneTextThatOccurInTheOther) {
    EXPECT_EQ(SVAudioMonitorService::searchSameLengthFromStr("abc", "cab"), 3);
    EXPECT_EQ(SVAudioMonitorService::searchSameLengthFromStr("aab", "a"), 2);
    EXPECT_EQ(SVAudioMonitorService::searchSameLengthFromStr("😀x", "😀"), 2);
    EXPECT_EQ(SVAudioMonitorService::searchSameLengthFromStr("", "abc"), 0);
}

TEST(SVAudioMonitorServiceCommands, AFinalCommandResultOpensTheStoredFolder) {
    MatchingBed bed;
    auto& client =
        bed.context.setShared<SVWebApiAsrService>(std::make_unique<voicetest::RecordingAsrClient>());
    bed.context.setShared<SVMouseCommandManager>(std::make_unique<voicetest::RecordingMouse>());
    bed.store().setCustomizeCmdListArray({userCommand("项目", "folder", bed.storeLocation(bed.folder))});
    auto& controller = bed.controller();
    controller.hidCallbackType(35);
    bed.context.loop.advance(SVAudioMonitorService::kPressGap + 0.1);
    controller.hidCallbackType(36);
    client.deliver("打开项目。", true);
    EXPECT_EQ(bed.workspace.openedFiles, (std::vector<std::string>{bed.folder + "/"}));
}

} // namespace
