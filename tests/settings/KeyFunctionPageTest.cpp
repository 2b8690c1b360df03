// The key-function page driven through the headless toolkit: how its groups stand, which rows the
// auxiliary group offers, what a pick marks, saves and sends, the command editor's second save, the
// buttons, and rows that outlive the layout they were made for.
#include "KeyFunctionPageBed.h"
#include "settings/SVKeyPressManager.h"
#include "voice/AddCommandView.h"

#include <gtest/gtest.h>

namespace {

using keypagetest::Action;
using keypagetest::Json;
using keypagetest::key;
using keypagetest::PageBed;
using keypagetest::reply;
using keypagetest::twoKeys;

Json rates(const char* list) {
    return Json::array({{{"name", "ReportRate"}, {"code", list}}});
}

double top(PageBed& bed, const ui::View& group) {
    return PageBed::topIn(group, *bed.keyPage->contentView());
}

std::vector<AddCommandView*> editors(PageBed& bed) {
    std::vector<AddCommandView*> found;
    for (const auto& view : bed.keyPage->view()->subviews())
        if (auto* editor = dynamic_cast<AddCommandView*>(view.get())) found.push_back(editor);
    return found;
}

// Lets the client's requests reach the server when nothing is waited for.
void drain(PageBed& bed) {
    bed.context.loop.pumpUntil([] { return false; }, 0.3);
}

TEST(KeyFunctionPage, GroupsStackThirtyApartLeavingThePictureItsSpace) {
    PageBed bed;
    bed.load();
    const auto& groups = bed.keyPage->groupViews();
    ASSERT_EQ(groups.size(), 3u);
    std::vector<double> heights, tops;
    for (const auto& group : groups) {
        heights.push_back(group->frame().height());
        tops.push_back(top(bed, *group));
        EXPECT_DOUBLE_EQ(group->frame().width(), 860 - MouseSettingViewController::kPictureSpace);
    }
    EXPECT_EQ(heights, (std::vector<double>{92, 146, 92}));
    EXPECT_EQ(tops, (std::vector<double>{0, 122, 298}));
    EXPECT_EQ(groups[2]->titleLabel()->stringValue(), "辅助设置");
    EXPECT_EQ(groups[1]->rows()[1]->titleLabel()->stringValue(), "双击");
    // Rows: 34 high, 28 + 54 × i below the group's 27-pt title, the drop-down from 100 pt.
    const auto& second = *groups[1]->rows()[1];
    EXPECT_DOUBLE_EQ(PageBed::topIn(second, *groups[1]), 27 + 28 + 54);
    EXPECT_DOUBLE_EQ(second.frame().height(), 34);
    EXPECT_DOUBLE_EQ(second.popUpBtn()->frame().minX(), 100);
    EXPECT_EQ(second.popUpBtn()->itemsArr(), (std::vector<std::string>{"复制", "打开文件"}));
    EXPECT_EQ(second.popUpBtn()->selectIndex(), 1);
    EXPECT_DOUBLE_EQ(bed.keyPage->contentView()->frame().height(), 720 - 50) << "at least the visible height";
    // The auxiliary group's title follows the UI language.
    bed.changeUiLanguage(2);
    EXPECT_EQ(groups[2]->titleLabel()->stringValue(), "Auxiliary Settings");
    EXPECT_EQ(bed.keyPage->enterAIBtn()->title(), "Enter AI Creation");
}

TEST(KeyFunctionPage, AnUnreadableStoredLayoutStartsEmpty) {
    PageBed bed;
    bed.context.defaults.setString("kMouseSettingArrKey", "[{\"key\":");
    auto page = std::make_shared<MouseSettingViewController>();
    EXPECT_TRUE(page->mouseSettingArr()->empty());
}

TEST(KeyFunctionPage, AnUntitledPressTypeGivesTheWholeRowToItsDropDown) {
    PageBed bed;
    Json keys = twoKeys();
    keys[0]["childs"][0]["name"] = "";
    bed.answer(reply(keys));
    bed.load();
    const auto& row = bed.row(0, 0);
    EXPECT_TRUE(row.titleLabel()->isHidden());
    EXPECT_DOUBLE_EQ(row.popUpBtn()->frame().minX(), 0);
    EXPECT_DOUBLE_EQ(row.popUpBtn()->frame().width(), row.frame().width());
}

TEST(KeyFunctionPage, TheAuxiliaryGroupOffersWhatTheProductAndReceiverHave) {
    struct Case {
        std::string product;
        const char* rateList;
        std::int64_t vid, pid;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {"7", nullptr, 0, 0, {"DPI"}},
        {"7", "125,1000", 0x3151, 0x22AB, {"DPI", "回报率"}},
        {"7", "125,1000", 0x248A, 0x61AB, {"DPI"}},
        {"201", "125,1000", 0, 0, {"回报率"}},
        {"201", nullptr, 0, 0, {}},
    };
    for (const auto& c : cases) {
        PageBed bed;
        bed.user().setProductCode(c.product);
        bed.receiverIds->vid = c.vid;
        bed.receiverIds->pid = c.pid;
        bed.answer(c.rateList ? reply(twoKeys(), {{"functions", rates(c.rateList)}}) : reply(twoKeys()));
        bed.load();
        std::vector<std::string> rows;
        for (const auto& press : bed.keyPage->auxiliarySetModel().childs())
            rows.push_back(press.storedName().value_or(""));
        EXPECT_EQ(rows, c.rows) << c.product;
        EXPECT_EQ(bed.keyPage->groupViews().size(), c.rows.empty() ? 2u : 3u) << c.product;
    }
}

TEST(KeyFunctionPage, TheRowsMarkTheDeviceStepAndTheCurrentRate) {
    PageBed bed;
    bed.item().setDpi(2);
    bed.user().setReportRate(500);
    bed.answer(reply(twoKeys(), {{"functions", rates("125,250,500,1000")}}));
    bed.load();
    EXPECT_EQ(bed.row(2, 0).popUpBtn()->itemsArr(),
              (std::vector<std::string>{"800dpi", "1000dpi", "1200dpi", "1600dpi"}));
    EXPECT_EQ(bed.row(2, 0).popUpBtn()->selectIndex(), 2);
    EXPECT_EQ(bed.row(2, 1).popUpBtn()->selectIndex(), 2);
    EXPECT_EQ(bed.row(2, 1).titleLabel()->stringValue(), "回报率");
}

TEST(KeyFunctionPage, ProductTwoSixtyHidesItsKeysWhileTheSwitchIsOffButKeepsTheirSpace) {
    PageBed bed;
    bed.user().setProductCode("260");
    bed.user().setFuncSwitch(false);
    bed.load();
    for (const auto& group : bed.keyPage->groupViews())
        EXPECT_TRUE(group->isHidden());
    EXPECT_DOUBLE_EQ(top(bed, *bed.keyPage->groupViews()[2]), 298);
    bed.user().setFuncSwitch(true);
    bed.post(devicenote::kUpdateFunction);
    EXPECT_FALSE(bed.keyPage->groupViews()[0]->isHidden());
}

TEST(KeyFunctionPage, DisabledProductsAskNothingAndShowNoKeys) {
    PageBed bed;
    bed.user().setProductCode("328");
    bed.keyPage = std::make_shared<MouseSettingViewController>();
    bed.host(bed.keyPage->view(), MouseSettingViewController::kPageSize);
    bed.post(devicenote::kHadUSBInfo);
    drain(bed);
    EXPECT_EQ(bed.server.requestCount(), 0u);
    EXPECT_TRUE(bed.keyPage->contentView()->isHidden());
    EXPECT_TRUE(bed.keyPage->mouseTypeImageView()->isHidden());
    EXPECT_TRUE(bed.keyPage->enterAIBtn()->isHidden());
}

TEST(KeyFunctionPage, TheAIButtonShowsWhenSomeRowOffersTheAssistant) {
    PageBed bed;
    bed.load();
    EXPECT_TRUE(bed.keyPage->enterAIBtn()->isHidden());
    Json keys = twoKeys();
    keys[1]["childs"][1]["childs"].push_back(keypagetest::action({"Action_GPT", "AI 助手"}, "gpt"));
    bed.apply(reply(keys));
    EXPECT_FALSE(bed.keyPage->enterAIBtn()->isHidden());
    EXPECT_TRUE(bed.user().isHaveGPT());
    bed.ui.click(*bed.keyPage->enterAIBtn());
    EXPECT_EQ(bed.log.count("showInWindow"), 1u);
}

TEST(KeyFunctionPage, APickMarksTheSharedLayoutAndSavesTheChoice) {
    PageBed bed;
    bed.user().setProductCode("7");
    bed.item().setSn("SN-1");
    bed.load();
    ASSERT_TRUE(bed.pickRow(1, 1, 0));
    EXPECT_EQ(bed.firsts(1, 1), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(bed.pressModel(1, 1).selectIndex(), 0);
    bed.waitFor("/api/addCustomerKey", 1);
    const std::string target = bed.requests("/api/addCustomerKey")[0].target;
    EXPECT_TRUE(target.starts_with(
        "/api/addCustomerKey?cmdId=ccenter_key10&keyId=kcenter_key10&opId=ocenter_key10&sno=SN-1"
        "&userModelId=model-7&attr0=a0-center_key10&attr1=a1-center_key10&attr2=a2-center_key10"))
        << target;
    // The runner reads the same list: the middle button's double press now copies.
    SVKeyPressManager::sharedInstance().handlePressKeyEvent(2, 2);
    EXPECT_EQ(bed.user().keyAction(), 19u);
}

TEST(KeyFunctionPage, DeviceRowsSendTheirCommand) {
    PageBed bed;
    bed.answer(reply(twoKeys(), {{"functions", rates("125,250,500,1000")}}));
    bed.load();
    ASSERT_TRUE(bed.pickRow(2, 0, 3));
    drain(bed);
    EXPECT_EQ(bed.log.calls, (keypagetest::Calls{"dpi 3"}));
    EXPECT_EQ(bed.requests("/api/addCustomerKey").size(), 0u) << "the DPI steps are not saved";
    ASSERT_TRUE(bed.pickRow(2, 1, 1));
    bed.waitFor("/api/addCustomerKey", 1);
    EXPECT_EQ(bed.log.calls, (keypagetest::Calls{"dpi 3", "rate 1"}));
}

TEST(KeyFunctionPage, AFixedWebAddressOpensNoEditor) {
    PageBed bed;
    bed.load();
    ASSERT_TRUE(bed.pickRow(0, 0, 2));
    bed.waitFor("/api/addCustomerKey", 1);
    EXPECT_TRUE(editors(bed).empty());
}

TEST(KeyFunctionPage, AnArgumentPickSavesAgainWithTheEditorsArgument) {
    PageBed bed;
    bed.load();
    ASSERT_TRUE(bed.pickRow(1, 0, 1));
    bed.waitFor("/api/addCustomerKey", 1);
    auto found = editors(bed);
    ASSERT_EQ(found.size(), 1u);
    AddCommandView& editor = *found[0];
    EXPECT_TRUE(editor.isFromMouseSetting());
    EXPECT_EQ(editor.typeBtn()->selectIndex(), SVVoiceCommandItem::Text);
    EXPECT_EQ(editor.frame(), bed.keyPage->view()->bounds()) << "over the whole page";
    EXPECT_EQ(editor.pathTextField()->stringValue(), "a0-center_key01") << "the argument as it stands";
    editor.pathTextField()->setStringValue("");
    bed.ui.click(*editor.pathTextField());
    bed.ui.type("hello");
    bed.ui.click(*editor.createBtn());
    bed.waitFor("/api/addCustomerKey", 2);
    const auto saves = bed.requests("/api/addCustomerKey");
    EXPECT_NE(saves[0].target.find("attr0=a0-center_key01"), std::string::npos);
    EXPECT_NE(saves[1].target.find("cmdId=ccenter_key01"), std::string::npos);
    EXPECT_NE(saves[1].target.find("attr0=hello"), std::string::npos) << saves[1].target;
    EXPECT_EQ(bed.pressModel(1, 0).childs()[1].attr0(), "hello");
    EXPECT_TRUE(editors(bed).empty());
    // A cancelled editor saves nothing more.
    ASSERT_TRUE(bed.pickRow(1, 0, 1));
    bed.waitFor("/api/addCustomerKey", 3);
    bed.ui.click(*editors(bed).at(0)->cancelBtn());
    drain(bed);
    EXPECT_EQ(bed.requests("/api/addCustomerKey").size(), 3u);
}

TEST(KeyFunctionPage, AResetFetchesTheLayoutAgainWhereTheUserWas) {
    PageBed bed;
    Json keys = Json::array();
    for (int i = 0; i < 8; ++i)
        keys.push_back(key("center_key", "键 " + std::to_string(i),
                           {{{"Action_VI", "语音输入"}}, {{"Action_VI", "语音输入"}}}));
    bed.answer(reply(keys));
    bed.user().setProductCode("7");
    bed.item().setSn("SN-1");
    bed.load();
    const auto& scroll = *bed.keyPage->scrollView();
    bed.keyPage->scrollView()->scrollToPoint({0, 0});
    ASSERT_DOUBLE_EQ(scroll.documentVisibleRect().minY(), 0);
    bed.ui.click(*bed.keyPage->resetKeyFunctionBtn());
    bed.waitFor("/api/resetCustomerKey", 1);
    bed.waitForReplies(2);
    EXPECT_TRUE(bed.requests("/api/resetCustomerKey")[0].target.starts_with(
        "/api/resetCustomerKey?sno=SN-1&userModelId=model-7"));
    EXPECT_DOUBLE_EQ(scroll.documentVisibleRect().minY(), 0) << "not back at the top";
    bed.post(devicenote::kHadUSBInfo);
    bed.waitForReplies(3);
    EXPECT_GT(scroll.documentVisibleRect().minY(), 0) << "device info goes back to the top";
}

TEST(KeyFunctionPage, ADpiKeyFollowsTheStepTheDeviceReports) {
    PageBed bed;
    std::vector<Action> steps;
    for (const char* name : {"800", "1200", "1600", "3200"})
        steps.push_back({"Action_IT", name});
    bed.answer(reply(Json::array({key("dpi_set", "DPI", {steps})})));
    bed.load();
    bed.server.on("GET", PageBed::kModelInfo, test::ScriptedReply{200, "application/json", "", true});
    for (const auto& [dpi, shown] : {std::pair{2, 2}, std::pair{9, 2}, std::pair{1, 1}}) {
        bed.item().setDpi(dpi);
        bed.post(devicenote::kHadUSBInfo);
        EXPECT_EQ(bed.row(0, 0).popUpBtn()->selectIndex(), shown) << dpi;
        EXPECT_EQ(bed.pressModel(0, 0).childs()[shown].first(), "1");
    }
}

TEST(KeyFunctionPage, ARowRemovedByARebuildWhileItsMenuIsOpenChangesNothing) {
    PageBed bed;
    bed.load();
    std::shared_ptr<KeySettingSubView> kept = bed.keyPage->groupViews()[1]->rows()[1];
    bed.ui.click(*kept->popUpBtn());
    // A reply lands while the menu is open: the page is rebuilt from a layout in another order.
    Json keys = twoKeys();
    std::swap(keys[0], keys[1]);
    bed.answer(reply(keys));
    bed.apply(reply(keys));
    EXPECT_TRUE(bed.ui.pick("复制"));
    bed.post(devicenote::kHadUSBInfo);
    drain(bed);
    EXPECT_EQ(bed.requests("/api/addCustomerKey").size(), 0u);
    EXPECT_EQ(bed.firsts(0, 1), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(bed.firsts(1, 0), (std::vector<std::string>{"1", "0", "0"}));
    // Without the test holding it the row goes with the rebuild, and so does its menu.
    bed.ui.click(*bed.row(0, 0).popUpBtn());
    bed.apply(reply(twoKeys()));
    EXPECT_FALSE(bed.ui.pick("回车"));
}

TEST(KeyFunctionPage, TheCornerButtons) {
    PageBed bed;
    bed.user().setProductCode("41");
    bed.load();
    auto& page = *bed.keyPage;
    EXPECT_FALSE(page.rgbBtn()->isHidden());
    EXPECT_EQ(page.rgbLabel()->stringValue(), "RGB");
    bed.ui.click(*page.rgbBtn());
    bed.ui.click(*page.rgbBtn());
    bed.ui.click(*page.permissionBtn());
    bed.ui.click(*page.refreshBtn());
    EXPECT_EQ(bed.log.calls, (keypagetest::Calls{"rgb on", "rgb off", "permission window", "refresh"}));
    EXPECT_FALSE(bed.user().rgbSwitch());
    bed.waitForReplies(2);
    bed.user().setRgbSwitch(true);
    bed.post(devicenote::kUpdateLightingEffects);
    EXPECT_EQ(page.rgbBtn()->image()->name(), "2_switch_on_icon");
    // Other models keep the switch hidden, after a rebuild and after device info.
    bed.user().setProductCode("7");
    bed.post(devicenote::kHadUSBInfo);
    EXPECT_TRUE(page.rgbBtn()->isHidden());
    EXPECT_TRUE(page.rgbLabel()->isHidden());
}

} // namespace
