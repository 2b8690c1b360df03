#include "settings/KeySettingSubView.h"

#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVSaveCustomerKeyScene.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"
#include "voice/AddCommandView.h"
#include "voice/SVVoiceCommandItem.h"

namespace {

constexpr std::uint64_t kDpiStep = 1;      // "Action_IT"
constexpr std::uint64_t kGPT = 18;         // "Action_GPT"
constexpr std::uint64_t kReportRate = 25;  // "Action_ReportRate"
constexpr std::uint64_t kOpenWebsite = 6;  // "Action_OW": the editor only for an editable address
constexpr std::uint64_t kDpiGroupKind = 1; // "dpi_set"

// The actions whose argument the user gives in the command editor, and the editor's kind for each.
struct EditorRow {
    std::uint64_t operation;
    std::int64_t typeIndex;
};
constexpr EditorRow kEditorRows[] = {
    {5, SVVoiceCommandItem::Shortcuts}, {kOpenWebsite, SVVoiceCommandItem::Website},
    {7, SVVoiceCommandItem::File},      {8, SVVoiceCommandItem::Folder},
    {10, SVVoiceCommandItem::Text},
};

// The reply says nothing the page needs: the next model-info reply brings the server's view back.
void sendSave(const KeySettingSubModel& action, const std::string& userModelId) {
    if (action.operationType() == kDpiStep) return;
    auto scene = std::make_shared<SVSaveCustomerKeyScene>();
    scene->setCmdId(action.cmdId().value_or(""));
    scene->setKeyId(action.keyId().value_or(""));
    scene->setOpId(action.opId().value_or(""));
    scene->setAttr0(action.attr0().value_or(""));
    scene->setAttr1(action.attr1().value_or(""));
    scene->setAttr2(action.attr2().value_or(""));
    scene->setSn(SVUserInfoData::sharedInstance().mouseInfoItem().sn());
    scene->setUserModelId(userModelId);
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(scene, {});
}

} // namespace

std::shared_ptr<KeySettingSubView> KeySettingSubView::create() {
    auto row = std::make_shared<KeySettingSubView>();
    row->init();
    return row;
}

void KeySettingSubView::init() {
    titleLabel_ = svsetting::makeLabel(kTitleFont);
    popUpBtn_ = std::make_shared<SVPopUpButton>();
    addSubview(titleLabel_);
    addSubview(popUpBtn_);
    popUpBtn_->make([&](ui::ConstraintMaker& m) {
        popUpBtnLeftConstraint_ = m.left().equalTo(leftAnchor()).offset(kPopUpLeft).constraint();
        m.right().equalTo(rightAnchor());
        m.top().equalTo(topAnchor());
        m.bottom().equalTo(bottomAnchor());
    });
    titleLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.centerY().equalTo(centerYAnchor());
        m.height().equalTo(kTitleHeight);
        titleLabelRightConstraint_ =
            m.right().equalTo(popUpBtn_->leftAnchor()).offset(-kTitleGap).constraint();
    });
}

void KeySettingSubView::setKeyModel(SVKeyLayoutHandle press) {
    keyModel_ = std::move(press);
    configTitle();
    configData();
}

void KeySettingSubView::configTitle() {
    if (const auto* press = keyModel_.press()) titleLabel_->setStringValue(press->name());
    configData();
}

void KeySettingSubView::configData() {
    auto* press = keyModel_.press();
    if (!press) return;
    std::vector<std::string> titles;
    for (const auto& action : press->childs()) {
        titles.push_back(action.name());
        if (action.operationType() == kGPT) SVUserInfoData::sharedInstance().setIsHaveGPT(true);
    }
    popUpBtn_->setItemsArr(std::move(titles));
    popUpBtn_->setSelectIndex(press->selectIndex());
    popUpBtn_->setSelectBlock([weak = weakSelf()](std::int64_t index) {
        if (auto self = std::static_pointer_cast<KeySettingSubView>(weak.lock())) self->pick(index);
    });
    const bool titled = !titleLabel_->stringValue().empty();
    titleLabelRightConstraint_->setConstant(titled ? -kTitleGap : 0);
    popUpBtnLeftConstraint_->setConstant(titled ? kPopUpLeft : 0);
    titleLabel_->setHidden(!titled);
    const auto* group = keyModel_.group();
    if (group && group->keyType() == kDpiGroupKind && !dpiObserver_.isActive())
        dpiObserver_ = platform::Context::current().notificationCenter().addObserver(
            devicenote::kHadUSBInfo, [this](const platform::Notification&) { updateSelectDPI(); });
}

void KeySettingSubView::pick(std::int64_t index) {
    // A row that outlived its layout (a reply rebuilt the page while the menu was open) changes nothing.
    auto* press = keyModel_.press();
    if (!press || index < 0 || static_cast<std::size_t>(index) >= press->childs().size()) return;
    auto& actions = press->childs();
    const auto chosen = static_cast<std::size_t>(index);
    for (std::size_t j = 0; j < actions.size(); ++j)
        actions[j].setFirst(j == chosen ? "1" : "0");
    press->setSelectIndex(index);
    // A copy: the save or the command may rebuild the page, and with it the list.
    const KeySettingSubModel action = actions[chosen];
    saveCustomerKeyWithModel(action);
    handleOperationWithModel(action, chosen);
}

void KeySettingSubView::saveCustomerKeyWithModel(const KeySettingSubModel& action) const {
    const auto& layout = mouseModelSettingModel_;
    sendSave(action, layout ? layout->modelId().value_or("") : std::string());
}

void KeySettingSubView::handleOperationWithModel(const KeySettingSubModel& action, std::size_t index) {
    const std::uint64_t operation = action.operationType();
    if (operation == kDpiStep)
        return SVMouseCommandManager::sharedInstance().sendSetDpiData(popUpBtn_->selectIndex());
    if (operation == kReportRate)
        return SVHidCommandManager::sharedInstance().modifyReturnRate(popUpBtn_->selectIndex());
    for (const auto& row : kEditorRows) {
        if (row.operation != operation) continue;
        if (operation == kOpenWebsite && action.edit() != "1") return;
        auto item = std::make_shared<SVVoiceCommandItem>();
        item->setTypeIndex(row.typeIndex);
        item->setCustomName(std::string());
        return addOrModifyCommandWithCommandItem(std::move(item), index);
    }
}

void KeySettingSubView::addOrModifyCommandWithCommandItem(std::shared_ptr<SVVoiceCommandItem> item,
                                                          std::size_t index) {
    auto host = editorHost_.lock();
    const auto* press = keyModel_.press();
    if (!host || !press || index >= press->childs().size()) return;
    // The editor writes the argument into its own copy; the row's entry may be gone by the time it closes.
    auto argument = std::make_shared<KeySettingSubModel>(press->childs()[index]);
    auto editor = AddCommandView::create();
    editor->setIsFromMouseSetting(true);
    editor->setKeySubModel(argument);
    editor->setModel(std::move(item));
    const auto& layout = mouseModelSettingModel_;
    const std::string modelId = layout ? layout->modelId().value_or("") : std::string();
    editor->setAddOrModifyFinishBlock([weak = weakSelf(), argument, index, modelId](bool success) {
        if (!success) return;
        if (auto self = std::static_pointer_cast<KeySettingSubView>(weak.lock()))
            if (auto* live = self->keyModel_.press(); live && index < live->childs().size())
                live->childs()[index].setAttr0(argument->attr0());
        sendSave(*argument, modelId);
    });
    host->addSubview(editor);
    editor->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*host); });
}

void KeySettingSubView::updateSelectDPI() {
    auto* press = keyModel_.press();
    if (!press) return;
    auto& user = SVUserInfoData::sharedInstance();
    const std::int64_t index = user.getIndexWithDpiNum(user.mouseInfoItem().dpi());
    if (index < 0 || static_cast<std::size_t>(index) >= popUpBtn_->itemsArr().size() ||
        static_cast<std::size_t>(index) >= press->childs().size())
        return;
    popUpBtn_->setSelectIndex(index);
    press->childs()[static_cast<std::size_t>(index)].setFirst("1");
}
