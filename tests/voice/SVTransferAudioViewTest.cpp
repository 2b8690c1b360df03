// The transcription page against a real SQLite file and the recogniser client on a local web-socket
// server: names of the audio and result files, the job list, the alerts, a job from start to end.
#include "voice/SVTransferAudioView.h"

#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/AppDelegate.h"
#include "voice/AsrClientTestBed.h"
#include "voice/CommandPanelFixture.h"
#include "voice/SVTransferAudioCellView.h"
#include "voice/SVTransferAudioFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using voicetest::AsrClientBed;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TransferBed : AsrClientBed {
    TransferBed() {
        tools = &context.setShared<SVToolManager>(std::make_unique<RecordingTools>());
        AppDelegate::sharedInstance().setWindow(window);
        ui.activate();
        window->makeKeyAndOrderFront();
    }
    // The page in the window, its table made.
    SVTransferAudioView& open() {
        page = SVTransferAudioView::create();
        window->contentView()->addSubview(page);
        page->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*window->contentView()); });
        context.loop.advance(0);
        ui.settle();
        return *page;
    }
    std::string folder() const { return SVTransferAudioFiles::folder(true); }
    void touch(const std::string& name) const {
        ASSERT_EQ(platform::writeFileAtomically(folder() + "/" + name, "x"), "");
    }
    std::vector<SVTransferAudioModel> rows() {
        return KVBSqliteOperation::shareOperation().selectAllDataBaseWithtableName<SVTransferAudioModel>(
            SVTransferAudioView::kTableName);
    }
    std::shared_ptr<SVTransferAudioCellView> cell(int row) const {
        return std::static_pointer_cast<SVTransferAudioCellView>(page->tableView()->viewAtRow(row));
    }
    // Prepares the audio at the default output path and starts the job on it.
    void startJob(const std::string& audio = std::string(2561, 'a')) {
        page->pathTextField()->setStringValue("/music/talk.mp3");
        page->startTransferBtn()->performClick();
        ASSERT_EQ(platform::writeFileAtomically(page->outputPath(), audio), "");
        page->startTransferAudio();
        context.loop.advance(0);
    }

    RecordingTools* tools = nullptr;
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    std::shared_ptr<ui::Window> window =
        std::make_shared<ui::Window>(ui::Rect{0, 0, 600, 400}, ui::Window::Titled);
    std::shared_ptr<SVTransferAudioView> page;
};

TEST(TransferAudioNames, AudioAndResultFilesTakeTheNameBeforeTheFirstDotAndTheFirstFreeNumber) {
    struct Case {
        std::string field;
        std::vector<std::string> present;
        std::string audio;
        std::string result;
    };
    const Case cases[] = {
        {"file:///home/me/talk.final.mp3", {}, "talk.wav", "talk.txt"},
        {"/home/me/talk.wav", {"talk.txt", "talk_1.txt"}, "talk.wav", "talk_2.txt"},
        {"/home/me/my_talk.wav", {"my_talk.txt"}, "my_talk.wav", "my_talk_1.txt"},
    };
    for (const auto& c : cases) {
        TransferBed bed;
        auto& page = bed.open();
        for (const auto& name : c.present)
            bed.touch(name);
        page.pathTextField()->setStringValue(c.field);
        page.startTransferBtn()->performClick();
        EXPECT_EQ(page.outputPath(), bed.folder() + "/" + c.audio) << c.field;
        EXPECT_EQ(page.currentTransferAudioModel(), nullptr) << "the start button starts no job";
        page.startTransferAudio();
        ASSERT_NE(page.currentTransferAudioModel(), nullptr);
        EXPECT_EQ(page.currentTransferAudioModel()->path(), bed.folder() + "/" + c.result) << c.field;
    }
}

TEST(TransferAudioNames, AnEmptyNameTakesTheJobIdSoNoHiddenFileIsMade) {
    TransferBed bed;
    auto& page = bed.open();
    page.pathTextField()->setStringValue("/home/me/.mp3");
    page.startTransferBtn()->performClick();
    const std::string second = SVTransferAudioModel().idStr().value();
    EXPECT_EQ(page.outputPath(), bed.folder() + "/" + second + ".wav");

    page.setOutputPath(bed.folder() + "/.wav");
    page.startTransferAudio();
    const auto& job = page.currentTransferAudioModel();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->path(), bed.folder() + "/" + *job->idStr() + ".txt");
}

TEST(TransferAudioList, AStaleRunningRowIsNotListedButStaysInTheTable) {
    TransferBed bed;
    bed.open();
    bed.touch("done.txt");
    SVTransferAudioModel stale, done;
    stale.setPath(bed.folder() + "/gone.txt");
    done.setPath(bed.folder() + "/done.txt");
    done.setStatus(SVTransferAudioModel::Finished);
    auto& store = KVBSqliteOperation::shareOperation();
    store.insertDataBaseWithtableName(SVTransferAudioView::kTableName, stale, {});
    store.insertDataBaseWithtableName(SVTransferAudioView::kTableName, done, {});
    bed.page->getTransferList();
    ASSERT_EQ(bed.page->dataArray().size(), 1u);
    EXPECT_EQ(bed.page->dataArray()[0]->path(), done.path());
    EXPECT_EQ(bed.rows().size(), 2u);
    ASSERT_NE(bed.cell(0), nullptr);
    EXPECT_FALSE(bed.cell(0)->openBtn()->isHidden());
    EXPECT_TRUE(bed.cell(0)->progressBtn()->isHidden());

    bed.cell(0)->openBtn()->performClick();
    EXPECT_EQ(bed.workspace.revealedFiles, std::vector<std::string>{*done.path()});
}

TEST(TransferAudioAlerts, AMissingPathOrARunningJobIsRefusedWithItsAlert) {
    TransferBed bed;
    auto& page = bed.open();
    page.startTransferBtn()->performClick();
    page.saveAsBtn()->performClick();
    const ErrorAlert noPath{HNLLocalizedString::hnlAppLocalizedString("请输入音频路径…"), ""};
    EXPECT_EQ(bed.tools->alerts, (std::vector<ErrorAlert>{noPath, noPath}));
    EXPECT_TRUE(page.outputPath().empty());

    bed.startJob();
    const std::string prepared = page.outputPath();
    page.pathTextField()->setStringValue("/music/other.mp3");
    page.startTransferBtn()->performClick();
    ASSERT_EQ(bed.tools->alerts.size(), 3u);
    EXPECT_EQ(bed.tools->alerts[2].message, HNLLocalizedString::hnlAppLocalizedString("正在转写,请稍后..."));
    EXPECT_EQ(page.outputPath(), prepared);
}

TEST(TransferAudioJob, ProgressReachesItsOwnCellAndTheEndWritesTheFileAndTheRow) {
    TransferBed bed;
    auto& page = bed.open();
    bed.touch("old.txt");
    SVTransferAudioModel old;
    old.setIdStr("1");
    old.setPath(bed.folder() + "/old.txt");
    old.setStatus(SVTransferAudioModel::Finished);
    KVBSqliteOperation::shareOperation().insertDataBaseWithtableName(SVTransferAudioView::kTableName, old,
                                                                     {});

    bed.startJob();
    ASSERT_EQ(page.dataArray().size(), 2u) << "the running job is listed without its file";
    const auto running = bed.cell(1);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->openBtn()->isHidden());
    EXPECT_FALSE(running->progressBtn()->isHidden());
    EXPECT_EQ(SVUserInfoData::sharedInstance().recordStatus(), 2);

    ASSERT_TRUE(bed.waitForFrames(1));
    bed.context.loop.advance(SVWebApiAsrService::kTransferInterval);
    EXPECT_DOUBLE_EQ(running->progressBtn()->progress(), 2.0 / 3);
    EXPECT_DOUBLE_EQ(bed.cell(0)->progressBtn()->progress(), 0) << "another job's cell";

    const std::string resultPath = *page.currentTransferAudioModel()->path();
    ASSERT_TRUE(bed.pushAndSettle({AsrClientBed::reply("LAST", "hello")}));
    bed.context.loop.advance(0);
    EXPECT_EQ(readFile(resultPath), "识别结果\nhello");
    EXPECT_EQ(page.currentTransferAudioModel(), nullptr);
    EXPECT_TRUE(page.outputPath().empty());
    EXPECT_TRUE(page.pathTextField()->stringValue().empty());
    EXPECT_EQ(SVUserInfoData::sharedInstance().recordStatus(), 0);
    const auto rows = bed.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].status(), SVTransferAudioModel::Finished);
    EXPECT_EQ(rows[1].result(), "hello");
    ASSERT_EQ(page.dataArray().size(), 2u);
    EXPECT_FALSE(bed.cell(1)->openBtn()->isHidden());
}

TEST(TransferAudioJob, AFailedRecognitionWritesTheTextSoFarWithStatusTwo) {
    TransferBed bed;
    auto& page = bed.open();
    bed.startJob();
    const std::string resultPath = *page.currentTransferAudioModel()->path();
    page.speechManagerRecognitionStatusChangeEndAsr("so far", false);
    EXPECT_EQ(readFile(resultPath), "识别结果\nso far");
    const auto rows = bed.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].status(), SVTransferAudioModel::Failed);
    EXPECT_EQ(rows[0].result(), "so far");
    EXPECT_EQ(page.currentTransferAudioModel(), nullptr);
}

TEST(TransferAudioJob, AnEndWhileNoJobRunsChangesNothing) {
    TransferBed bed;
    auto& page = bed.open();
    page.pathTextField()->setStringValue("/music/talk.mp3");
    page.startTransferBtn()->performClick();
    const std::string prepared = page.outputPath();
    page.speechManagerRecognitionStatusChangeEndAsr("voice typing", true);
    EXPECT_EQ(page.outputPath(), prepared);
    EXPECT_EQ(page.pathTextField()->stringValue(), "/music/talk.mp3");
    EXPECT_TRUE(bed.rows().empty());
    EXPECT_TRUE(std::filesystem::is_empty(bed.folder()));
}

TEST(TransferAudioJob, TheResultFileStartsWithItsHeadingInEveryUiLanguage) {
    TransferBed bed;
    auto& page = bed.open();
    for (std::uint64_t index = 0; index < SVLanguageManager::kUILanguageCount; ++index) {
        SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
        page.setOutputPath(bed.folder() + "/talk.wav");
        page.startTransferAudio();
        const std::string resultPath = *page.currentTransferAudioModel()->path();
        page.speechManagerRecognitionStatusChangeEndAsr("text", true);
        EXPECT_EQ(readFile(resultPath), "识别结果\ntext") << index;
    }
}

} // namespace

// Browse: a sheet on the main window choosing one file; OK puts the file's path into the field, cancel
// leaves the field as it was.
TEST(TransferAudioPanels, BrowsePutsTheChosenFileIntoThePathField) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        TransferBed bed;
        auto& page = bed.open();
        page.pathTextField()->setStringValue("/music/before.wav");
        page.browseBtn()->performClick();
        const auto* panel = bed.ui.dialogs().panel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->open);
        EXPECT_TRUE(panel->canChooseFiles);
        EXPECT_FALSE(panel->canChooseDirectories);
        EXPECT_EQ(panel->prompt, HNLLocalizedString::hnlAppLocalizedString("打开"));
        EXPECT_EQ(panel->parent, bed.window.get());
        ASSERT_TRUE(bed.ui.answerPanel(ok ? std::vector<std::string>{"/music/my talk.final.mp3"}
                                          : std::vector<std::string>{}));
        EXPECT_EQ(page.pathTextField()->stringValue(), ok ? "/music/my talk.final.mp3" : "/music/before.wav");
        EXPECT_TRUE(page.outputPath().empty());
        // The chosen file names the audio the start button prepares.
        page.startTransferBtn()->performClick();
        EXPECT_EQ(page.outputPath(), bed.folder() + (ok ? "/my talk.wav" : "/before.wav"));
    }
}

// Save as: the panel proposes the file name of the path field; OK makes the chosen path the job's audio,
// which the start button then keeps; cancel leaves it to the start button's default.
TEST(TransferAudioPanels, SaveAsChoosesWhereTheJobsAudioGoes) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        TransferBed bed;
        auto& page = bed.open();
        page.pathTextField()->setStringValue("/music/talk.final.mp3");
        page.saveAsBtn()->performClick();
        const auto* panel = bed.ui.dialogs().panel();
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->open);
        EXPECT_EQ(panel->name, "talk.final.mp3");
        EXPECT_EQ(panel->parent, bed.window.get());
        const std::string chosen = bed.context.paths().temporary() + "/chosen.wav";
        ASSERT_TRUE(bed.ui.answerPanel(ok ? std::vector<std::string>{chosen} : std::vector<std::string>{}));
        EXPECT_EQ(page.outputPath(), ok ? chosen : "");
        page.startTransferBtn()->performClick();
        EXPECT_EQ(page.outputPath(), ok ? chosen : bed.folder() + "/talk.wav");
        EXPECT_TRUE(bed.tools->alerts.empty());
    }
}
