#include "voice/CommandWordView.h"

#include "core/HNLLocalizedString.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ConstraintMaker.h"
#include "shell/AppDelegate.h"
#include "voice/AddCommandView.h"
#include "voice/CommandWordRowView.h"
#include "voice/SVCommandText.h"
#include "voice/SVCommandViewModel.h"

#include <algorithm>

namespace {

constexpr ui::Color kAccent{12 / 255.0, 165 / 255.0, 192 / 255.0, 1};
constexpr double kAddRightGap = 39, kAddMinimumWidth = 16, kAddHeight = 27, kAddFont = 16;
constexpr double kTableTopGap = 10;

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

const SVVoiceCommandList& commands() {
    return SVCommandViewModel::sharedInstance().customizeCmdListArray();
}

} // namespace

std::shared_ptr<CommandWordView> CommandWordView::create() {
    auto view = std::make_shared<CommandWordView>();
    view->configUI();
    view->configData();
    view->configTitle();
    std::weak_ptr<CommandWordView> weak = view->weakSelf();
    view->deviceInfoObserver_ = platform::Context::current().notificationCenter().addObserver(
        devicenote::kHadUSBInfo, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->configData();
        });
    return view;
}

std::weak_ptr<CommandWordView> CommandWordView::weakSelf() {
    return std::static_pointer_cast<CommandWordView>(shared_from_this());
}

void CommandWordView::configUI() {
    addCommandBtn_ = std::make_shared<SVButton>();
    addCommandBtn_->setBordered(false);
    addCommandBtn_->setFont(ui::Font::systemFont(kAddFont));
    addCommandBtn_->setTitleColor(kAccent);
    std::weak_ptr<CommandWordView> weak = weakSelf();
    addCommandBtn_->setAction([weak](ui::Control&) {
        if (auto self = weak.lock()) self->addCommandBtnClicked();
    });
    addSubview(addCommandBtn_);
    addCommandBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kAddRightGap);
        m.top().equalTo(topAnchor());
        m.width().greaterThanOrEqualTo(kAddMinimumWidth);
        m.height().equalTo(kAddHeight);
    });

    tableView_ = CommandWordRowView::stripedTable(this, kRowHeight);
    addSubview(tableView_);
    tableView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*this);
        m.right().equalTo(*this);
        m.bottom().equalTo(*this);
        m.top().equalTo(addCommandBtn_->bottomAnchor()).offset(kTableTopGap);
    });
}

void CommandWordView::configData() {
    std::weak_ptr<CommandWordView> weak = weakSelf();
    SVCommandViewModel::sharedInstance().requestNetCustomizeCmdList([weak](bool success, const auto&) {
        auto self = weak.lock();
        if (self && success) self->tableView_->reloadData();
    });
    tableView_->reloadData();
}

void CommandWordView::configTitle() {
    addCommandBtn_->setTitle("+" + text("添加指令"));
}

void CommandWordView::addCommandBtnClicked() {
    openEditor(nullptr);
}

void CommandWordView::commandWordCellViewEditBtnClickedWithModel(
    CommandWordCellView&, const std::shared_ptr<SVVoiceCommandItem>& model) {
    openEditor(model);
}

void CommandWordView::openEditor(const std::shared_ptr<SVVoiceCommandItem>& model) {
    ui::View* page = superview();
    if (!page) return;
    auto editor = AddCommandView::create();
    if (model) editor->setModel(model);
    std::weak_ptr<CommandWordView> weak = weakSelf();
    editor->setAddOrModifyFinishBlock([weak](bool success) {
        auto self = weak.lock();
        if (self && success) self->tableView_->reloadData();
    });
    page->addSubview(editor);
    editor->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*page); });
}

void CommandWordView::commandWordCellViewDeleteBtnClickedWithModel(
    CommandWordCellView&, const std::shared_ptr<SVVoiceCommandItem>& model) {
    if (!model) return;
    // Cancel comes first, so Return, which takes the first button, keeps the command.
    const SVAlertContent alert{SVAlertContent::Style::Informational,
                               text("确定要删除语音指令") + "‘" + model->customCmd().value_or("") + "’？",
                               text("删除后该语音指令将失效！"),
                               {text("取消"), text("确定")}};
    std::weak_ptr<CommandWordView> weak = weakSelf();
    AppDelegate::sharedInstance().showSheet(alert, [weak, model](int response) {
        auto self = weak.lock();
        if (self && response == ui::Alert::kSecondButtonReturn) self->requestDeleteCustomizeCmd(model);
    });
}

void CommandWordView::requestDeleteCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& model) {
    std::weak_ptr<CommandWordView> weak = weakSelf();
    SVCommandViewModel::sharedInstance().requestDeleteCustomizeCmd(
        model, [weak](bool success, const SVHttpResult& result) {
            auto self = weak.lock();
            if (!self) return;
            if (success)
                self->tableView_->reloadData();
            else
                SVCommandText::showFailure("删除失败", result);
        });
}

int CommandWordView::numberOfRowsInTableView(ui::TableView&) {
    return std::max(static_cast<int>(commands().size()), kMinimumRows);
}

std::shared_ptr<ui::TableCellView> CommandWordView::viewForTableColumn(ui::TableView& table,
                                                                       const std::string& column, int row) {
    auto cell = std::static_pointer_cast<CommandWordCellView>(table.makeViewWithIdentifier(column));
    if (!cell) {
        cell = CommandWordCellView::create();
        cell->setIdentifier(column);
        cell->setDelegate(this);
    }
    const auto& list = commands();
    cell->setRow(row);
    cell->setModel(static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)]
                                                               : nullptr);
    return cell;
}

std::shared_ptr<ui::TableRowView> CommandWordView::rowViewForRow(ui::TableView&, int row) {
    return std::make_shared<CommandWordRowView>(row);
}
