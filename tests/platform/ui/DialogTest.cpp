#include "UiTest.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ColorPanel.h"
#include "platform/ui/OpenPanel.h"

namespace ui::testing {
namespace {

struct AnswerCase {
    std::string name;
    std::size_t index;
    int response;
};

class AlertAnswer : public UiTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AlertAnswer, TheCompletionGetsTheButtonsResponse) {
    auto w = window({100, 100, 300, 200});
    w->makeKeyAndOrderFront();
    Alert alert;
    alert.setMessageText("确定要删除语音指令‘打开’？");
    alert.setInformativeText("detail");
    alert.setAlertStyle(Alert::Style::Informational);
    EXPECT_EQ(alert.addButtonWithTitle("取消"), Alert::kFirstButtonReturn);
    EXPECT_EQ(alert.addButtonWithTitle("确定"), Alert::kSecondButtonReturn);
    EXPECT_EQ(alert.addButtonWithTitle("third"), Alert::kThirdButtonReturn);
    std::vector<int> responses;
    alert.beginSheetModalForWindow(w.get(), [&](int r) { responses.push_back(r); });
    ASSERT_NE(ui.dialogs().alert(), nullptr);
    EXPECT_EQ(ui.dialogs().alert()->parent, w.get());
    EXPECT_EQ(ui.dialogs().alert()->buttons, (std::vector<std::string>{"取消", "确定", "third"}));
    EXPECT_TRUE(responses.empty());

    EXPECT_TRUE(ui.answerAlert(GetParam().index));
    EXPECT_EQ(responses, std::vector<int>{GetParam().response});
    EXPECT_EQ(ui.dialogs().alert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AlertAnswer,
                         ::testing::Values(AnswerCase{"first", 0, 1000}, AnswerCase{"second", 1, 1001},
                                           AnswerCase{"third", 2, 1002}),
                         caseName);

TEST_F(UiTest, AnAlertOutlivesItsObjectAndRefusesAMissingButton) {
    std::vector<int> responses;
    {
        Alert alert;
        alert.addButtonWithTitle("知道了");
        alert.beginSheetModalForWindow(nullptr, [&](int r) { responses.push_back(r); });
    }
    EXPECT_FALSE(ui.answerAlert(1));
    EXPECT_TRUE(ui.answerAlert(0));
    EXPECT_EQ(responses, std::vector<int>{1000});
}

struct PanelCase {
    std::string name;
    std::vector<std::string> chosen;
    SavePanel::Response response;
};

class OpenPanelAnswer : public UiTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(OpenPanelAnswer, ReportsThePathsAfterOK) {
    std::vector<SavePanel::Response> responses;
    std::vector<std::string> paths;
    {
        auto panel = OpenPanel::openPanel();
        panel->setPrompt("打开");
        panel->setCanChooseDirectories(true);
        panel->beginSheetModalForWindow(nullptr, [&, raw = panel.get()](SavePanel::Response r) {
            responses.push_back(r);
            paths = raw->paths();
        });
    }
    ASSERT_NE(ui.dialogs().panel(), nullptr);
    EXPECT_EQ(ui.dialogs().panel()->prompt, "打开");
    EXPECT_TRUE(ui.dialogs().panel()->canChooseDirectories);
    EXPECT_TRUE(ui.answerPanel(GetParam().chosen));
    EXPECT_EQ(responses, std::vector<SavePanel::Response>{GetParam().response});
    EXPECT_EQ(paths, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OpenPanelAnswer,
    ::testing::Values(PanelCase{"chosen", {"/home/a b/file.txt"}, SavePanel::Response::OK},
                      PanelCase{"cancelled", {}, SavePanel::Response::Cancel}),
    caseName);

TEST_F(UiTest, ASavePanelGivesOnePath) {
    auto panel = SavePanel::savePanel();
    panel->setNameFieldStringValue("shot.png");
    std::string path;
    panel->beginSheetModalForWindow(nullptr, [&](SavePanel::Response r) {
        if (r == SavePanel::Response::OK) path = panel->path();
    });
    EXPECT_FALSE(ui.dialogs().panel()->open);
    ui.answerPanel({"/tmp/shot.png"});
    EXPECT_EQ(path, "/tmp/shot.png");
}

TEST_F(UiTest, TheColourPanelReportsPickedColours) {
    ColorPanel& panel = ColorPanel::shared();
    std::vector<Color> picked;
    panel.setAction([&](const Color& c) { picked.push_back(c); });
    panel.setColor({1, 0, 0, 1});
    panel.orderFront();
    ASSERT_EQ(ui.dialogs().colorPanel(), &panel);
    EXPECT_TRUE(picked.empty());
    ui.dialogs().colorPanel()->userPicked({0, 1, 0, 1});
    EXPECT_EQ(panel.color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(picked, (std::vector<Color>{{0, 1, 0, 1}}));
    panel.close();
    EXPECT_EQ(ui.dialogs().colorPanel(), nullptr);
}

} // namespace
} // namespace ui::testing
