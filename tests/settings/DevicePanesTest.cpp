// The two panes no page shows yet: the low-battery threshold typed into its field, and start at login
// through an autostart entry in the test's own config folder.
#include "SettingsPageBed.h"
#include "core/SVToolManager.h"
#include "platform/foundation/DesktopIdentity.h"
#include "platform/system/RecordingSpawner.h"
#include "settings/BootupView.h"
#include "settings/SVLowPowerRemindSettingView.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// One typing step into the cleared field: keys typed or editing ended, and what the field and the store
// hold afterwards.
struct Step {
    enum Kind { Type, Leave } kind;
    const char* keys;
    const char* text;
    std::int64_t stored;
};
struct ThresholdCase {
    const char* name;
    std::vector<Step> steps;
    int beeps;
};

const ThresholdCase kThresholdCases[] = {
    {"fifteen", {{Step::Type, "1", "1", 1}, {Step::Type, "5", "15", 15}, {Step::Leave, "", "15", 15}}, 0},
    {"cleared", {{Step::Leave, "", "5", 5}}, 0},
    {"one", {{Step::Type, "1", "1", 1}, {Step::Leave, "", "5", 5}}, 0},
    {"letter", {{Step::Type, "1", "1", 1}, {Step::Type, "a", "1", 1}}, 1},
    {"hundred", {{Step::Type, "100", "100", 100}, {Step::Leave, "", "100", 100}}, 0},
    {"saturates",
     {{Step::Type, "999999999999999999999999999999", "999999999999999999999999999999", INT64_MAX}},
     0},
};

TEST(LowPowerPane, TypingStoresEachAcceptedChangeAndLeavingCorrectsLowValues) {
    for (const auto& c : kThresholdCases) {
        SCOPED_TRACE(c.name);
        settingstest::PageBed bed;
        auto pane = bed.showPanel(SVLowPowerRemindSettingView::create());
        EXPECT_DOUBLE_EQ(pane->viewHeight(), 69);
        auto& field = *pane->timeField();
        EXPECT_EQ(field.stringValue(), "10") << "the default threshold";
        EXPECT_EQ(pane->titleLabel()->stringValue(), "低电提醒设置");
        bed.ui.click(field);
        // Clearing the field stores 0 at once.
        bed.ui.key(51);
        bed.ui.key(51);
        EXPECT_EQ(field.stringValue(), "");
        EXPECT_EQ(bed.user().lowPowerNum(), 0);
        for (const auto& step : c.steps) {
            if (step.kind == Step::Type)
                bed.ui.type(step.keys);
            else
                bed.window->makeFirstResponder(nullptr);
            bed.ui.settle();
            EXPECT_EQ(field.stringValue(), step.text);
            EXPECT_EQ(bed.user().lowPowerNum(), step.stored);
        }
        EXPECT_EQ(bed.ui.server().beeps(), c.beeps);
    }
}

TEST(LowPowerPane, ALanguageChangeRewritesTheFieldFromTheStore) {
    settingstest::PageBed bed;
    auto pane = bed.showPanel(SVLowPowerRemindSettingView::create());
    bed.user().setLowPowerNum(33);
    bed.changeUiLanguage(2);
    EXPECT_EQ(pane->timeField()->stringValue(), "33");
    EXPECT_EQ(pane->titleLabel()->stringValue(), "Low battery warning");
}

struct RecordingAlerts : SVToolManager {
    void showErrorMsg(const std::string& message, const std::string& detail) override {
        alerts.push_back(message + "|" + detail);
    }
    std::vector<std::string> alerts;
};

struct BootupBed : settingstest::PageBed {
    RecordingAlerts& tools = context.setShared<SVToolManager>(std::make_unique<RecordingAlerts>());
    fs::path folder = context.paths().autostart();
    // The test program runs from the build tree, so its entry is named by the source tree's id.
    std::string entryName =
        platform::DesktopIdentity::ofRunningProgram(context.config().value("bundleIdentifier")).fileName();
    fs::path entry = folder / entryName;
    std::shared_ptr<BootupView> pane;

    void build() { pane = showPanel(BootupView::create()); }
    bool on() { return pane->switchBtn()->image()->name() == "2_switch_on_icon"; }
    std::optional<nlohmann::json> stored() {
        return context.defaults.objectForKey(BootupView::kBootUpSwitchKey);
    }
    void writeOwnEntry(const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(folder / "my-own.desktop") << text;
    }
    static std::string self() { return fs::read_symlink("/proc/self/exe").string(); }
};

TEST(BootupPane, TheFirstRunWritesTheEntryAndStoresYes) {
    BootupBed bed;
    bed.build();
    EXPECT_DOUBLE_EQ(bed.pane->viewHeight(), 35);
    EXPECT_EQ(bed.pane->titleLabel()->stringValue(), "开机自启动");
    EXPECT_TRUE(bed.on());
    EXPECT_EQ(bed.stored().value_or(nullptr), true);
    ASSERT_TRUE(fs::is_regular_file(bed.entry));
    std::ifstream in(bed.entry);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("Type=Application\n"), std::string::npos);
    EXPECT_NE(text.find("Exec=" + BootupBed::self() + "\n"), std::string::npos) << text;
    EXPECT_EQ(fs::status(bed.entry).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(BootupPane, AUsersOwnEntryRunningUsMeansNothingIsWritten) {
    BootupBed bed;
    bed.writeOwnEntry("[Desktop Entry]\nType=Application\nExec=" + BootupBed::self() + " --hidden\n");
    bed.build();
    EXPECT_FALSE(bed.on());
    EXPECT_FALSE(bed.stored());
    EXPECT_FALSE(fs::exists(bed.entry));
}

TEST(BootupPane, AHiddenOrForeignEntryIsNoStartByOtherMeans) {
    for (const std::string& text : {"[Desktop Entry]\nExec=" + BootupBed::self() + "\nHidden=true\n",
                                    std::string("[Desktop Entry]\nExec=/usr/bin/other\n")}) {
        BootupBed bed;
        bed.writeOwnEntry(text);
        bed.build();
        EXPECT_TRUE(bed.on()) << text;
    }
}

TEST(BootupPane, SwitchingOffRemovesTheEntryAndStaysOffWhenBuiltAgain) {
    BootupBed bed;
    bed.build();
    bed.ui.click(*bed.pane->switchBtn());
    EXPECT_FALSE(bed.on());
    EXPECT_FALSE(fs::exists(bed.entry));
    EXPECT_EQ(bed.stored().value_or(nullptr), false);
    bed.build();
    EXPECT_FALSE(bed.on());
    EXPECT_FALSE(fs::exists(bed.entry));
    bed.ui.click(*bed.pane->switchBtn());
    EXPECT_TRUE(bed.on());
    EXPECT_TRUE(fs::exists(bed.entry));
}

TEST(BootupPane, AnUnwritableAutostartFolderPutsTheSwitchBackAndAlerts) {
    BootupBed bed;
    bed.build();
    bed.ui.click(*bed.pane->switchBtn());
    // A plain file where the folder should be: no one, not even root, can write an entry under it.
    fs::remove_all(bed.folder);
    std::ofstream(bed.folder) << "not a folder";
    bed.ui.click(*bed.pane->switchBtn());
    EXPECT_FALSE(bed.on());
    EXPECT_EQ(bed.tools.alerts, std::vector<std::string>{"请求失败|"});
    EXPECT_EQ(bed.stored().value_or(nullptr), false);
    // A second try starts again from the restored position.
    bed.ui.click(*bed.pane->switchBtn());
    EXPECT_FALSE(bed.on());
    EXPECT_EQ(bed.tools.alerts.size(), 2u);
}

TEST(BootupPane, ARefusedFirstRunStoresNothing) {
    BootupBed bed;
    fs::create_directories(bed.folder.parent_path());
    std::ofstream(bed.folder) << "not a folder";
    bed.build();
    EXPECT_FALSE(bed.on());
    EXPECT_FALSE(bed.stored());
}

TEST(BootupPane, EnableAutoStartInstallsForEveryUserThroughPkexec) {
    BootupBed bed;
    auto& spawner =
        bed.context.setService<platform::ProcessSpawner>(std::make_unique<platform::RecordingSpawner>());
    std::vector<bool> results;
    ASSERT_TRUE(BootupView::enableAutoStart([&](bool ok) { results.push_back(ok); }));
    ASSERT_EQ(spawner.calls.size(), 1u);
    const auto& argv = spawner.calls[0];
    ASSERT_EQ(argv.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + 5),
              (std::vector<std::string>{"pkexec", "install", "-D", "-m", "0644"}));
    EXPECT_TRUE(fs::is_regular_file(argv[5]));
    EXPECT_EQ(argv[6], bed.context.paths().systemAutostart() + "/" + bed.entryName);
    spawner.finish(0, 126);
    EXPECT_EQ(results, std::vector<bool>{false}) << "refused";
    EXPECT_FALSE(fs::exists(argv[5]));
    ASSERT_TRUE(BootupView::enableAutoStart([&](bool ok) { results.push_back(ok); }));
    spawner.finish(1, 0);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    spawner.setStartable(false);
    EXPECT_FALSE(BootupView::enableAutoStart({})) << "no pkexec";
}

} // namespace
