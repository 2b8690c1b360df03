/*
 * Shows an editor panel that creates or changes a voice command, or sets what a mouse-setting key
 * does. configUI builds the controls, configTitle fills in their texts, and setIsFromMouseSetting
 * and setModel adapt them to the task. createBtnClicked checks the input and then either writes it
 * to keySubModel_ or sends a command through SVCommandViewModel; an edit is a delete followed by a
 * create. A completed save ends in finish, which reports the result and removes the view. The
 * selected type decides which target control is visible and which value is saved.
 */
#include "voice/AddCommandView.h"

#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "platform/foundation/Log.h"
#include "platform/ui/OpenPanel.h"
#include "shell/AppDelegate.h"
#include "voice/SVCommandText.h"
#include "voice/SVCommandViewModel.h"
#include "voice/SVStoredLocation.h"

#include <algorithm>
#include <iterator>

namespace {

using Kind = SVVoiceCommandItem::TypeIndex;

constexpr ui::Color kOverlay{0, 0, 0, 0.4};
constexpr ui::Color kCaption{38 / 255.0, 12 / 255.0, 12 / 255.0, 1};
constexpr ui::Color kFieldText{116 / 255.0, 116 / 255.0, 116 / 255.0, 1};
constexpr ui::Color kBoxBorder{0, 0, 0, 0.2};
constexpr ui::Color kButton{12 / 255.0, 165 / 255.0, 192 / 255.0, 1};

constexpr double kPanelLeft = 60, kPanelAboveCentre = 10, kPanelRadius = 10;
constexpr double kTitleTop = 40, kTitleHeight = 27, kTitleFont = 22;
constexpr double kCaptionLeft = 40, kCaptionHeight = 22, kCaptionFont = 16;
// The gaps run from the bottom of the row above: the type caption starts at 40 + 27 + 46 = 113
// below the panel's top, the word caption at 113 + 22 + 58 = 193, and the path caption at 193 + 22
// + 46 = 261.
constexpr double kTypeCaptionGap = 46, kWordCaptionGap = 58, kPathCaptionGap = 46;
constexpr double kMenuLeft = 160, kMenuWidth = 172, kRowHeight = 34;
constexpr double kBoxWidth = 395, kBoxRadius = 2, kFieldInset = 10, kFieldFont = 12;
constexpr double kMoreWidth = 39, kRecorderRightGap = 20;
constexpr double kButtonWidth = 85, kButtonHeight = 31, kButtonRadius = 4;
constexpr double kCreateTop = 43, kCreateLeft = 46, kCancelGap = 50;

// The kinds of the type menu, in the order of their index.
constexpr const char* kKindTitles[] = {"文件", "文件夹", "网页", "快捷键", "固定文本"};

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

std::shared_ptr<SVLabel> caption(double fontSize) {
    auto label = std::make_shared<SVLabel>();
    label->setFont(ui::Font::systemFont(fontSize));
    label->setTextColor(kCaption);
    return label;
}

std::shared_ptr<ui::View> box() {
    auto view = std::make_shared<ui::View>();
    view->layer().setBorderWidth(1);
    view->layer().setBorderColor(kBoxBorder);
    view->layer().setCornerRadius(kBoxRadius);
    return view;
}

std::shared_ptr<SVTextField> field() {
    auto input = std::make_shared<SVTextField>();
    input->setFont(ui::Font::systemFont(kFieldFont));
    input->setTextColor(kFieldText);
    input->setAlignment(ui::TextAlignment::Left);
    input->setLineBreakMode(ui::LineBreakMode::TruncatingTail);
    return input;
}

// Places the view over the box's full height, between the two edges moved inward by their insets.
void spanBox(ui::View& view, ui::View& box, const ui::Anchor& left, double leftInset, const ui::Anchor& right,
             double rightInset) {
    view.make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(left).offset(leftInset);
        m.right().equalTo(right).offset(-rightInset);
        m.top().equalTo(box);
        m.bottom().equalTo(box);
    });
}

std::shared_ptr<SVButton> button(std::function<void()> action) {
    auto b = std::make_shared<SVButton>();
    b->layer().setBackgroundColor(kButton);
    b->layer().setCornerRadius(kButtonRadius);
    b->setTitleColor(ui::Color::white());
    b->setAction([action = std::move(action)](ui::Control&) { action(); });
    return b;
}

} // namespace

// shared_from_this in configUI needs an owning shared_ptr, so the controls are built here and not
// in the constructor.
std::shared_ptr<AddCommandView> AddCommandView::create() {
    auto view = std::make_shared<AddCommandView>();
    view->configUI();
    view->configTitle();
    return view;
}

void AddCommandView::configUI() {
    buildPanel();
    buildRows();
    buildButtons();
    // The view owns the menu and the menu owns this block; a strong pointer in it would keep the
    // view alive for good.
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    typeBtn_->setSelectBlock([weak](std::int64_t index) {
        if (auto self = weak.lock()) {
            // A target typed for the old type does not carry over, so a folder path cannot end up
            // as a web address.
            self->pathTextField_->setStringValue("");
            self->selectMenuWithIndex(index);
        }
    });
    pathTextField_->setStringValue("");
    // Nothing has to happen on a change: the chord is read from the recorder when the user saves.
    shortcutsView_->setShortcutValueChange([](ui::ShortcutRecorder&) {});
    selectMenuWithIndex(typeBtn_->selectIndex());
}

void AddCommandView::buildPanel() {
    bgView_ = std::make_shared<SVBackGroundView>();
    bgView_->layer().setBackgroundColor(kOverlay);
    addSubview(bgView_);
    bgView_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });

    contentView_ = std::make_shared<ui::View>();
    contentView_->layer().setBackgroundColor(ui::Color::white());
    contentView_->layer().setCornerRadius(kPanelRadius);
    addSubview(contentView_);
    contentView_->make([&](ui::ConstraintMaker& m) {
        m.width().equalTo(kPanelWidth);
        // Kept so that setIsFromMouseSetting can change the panel's height along with the word
        // row.
        contentViewHeightCon_ = m.height().equalTo(kPanelHeight);
        m.left().equalTo(leftAnchor()).offset(kPanelLeft);
        m.centerY().equalTo(centerYAnchor()).offset(-kPanelAboveCentre);
    });

    titleLabel_ = caption(kTitleFont);
    titleLabel_->setAlignment(ui::TextAlignment::Center);
    contentView_->addSubview(titleLabel_);
    titleLabel_->make([&](ui::ConstraintMaker& m) {
        m.centerX().equalTo(contentView_->centerXAnchor());
        m.top().equalTo(contentView_->topAnchor()).offset(kTitleTop);
        m.height().equalTo(kTitleHeight);
    });
}

void AddCommandView::buildRows() {
    functionLabel1_ = caption(kCaptionFont);
    functionLabel2_ = caption(kCaptionFont);
    functionLabel3_ = caption(kCaptionFont);
    const std::pair<SVLabel*, std::pair<ui::View*, double>> captions[] = {
        {functionLabel1_.get(), {titleLabel_.get(), kTypeCaptionGap}},
        {functionLabel2_.get(), {functionLabel1_.get(), kWordCaptionGap}}};
    for (const auto& label : {functionLabel1_, functionLabel2_, functionLabel3_})
        contentView_->addSubview(label);
    // Plain pairs rather than structured bindings: clang 14 lets no lambda capture a binding.
    for (const auto& caption : captions)
        caption.first->make([&](ui::ConstraintMaker& m) {
            const auto& above = caption.second;
            m.left().equalTo(contentView_->leftAnchor()).offset(kCaptionLeft);
            m.top().equalTo(above.first->bottomAnchor()).offset(above.second);
            m.height().equalTo(kCaptionHeight);
        });
    placePathCaption();

    typeBtn_ = std::make_shared<SVPopUpButton>();
    contentView_->addSubview(typeBtn_);
    typeBtn_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kMenuWidth, kRowHeight});
        m.left().equalTo(contentView_->leftAnchor()).offset(kMenuLeft);
        m.centerY().equalTo(functionLabel1_->centerYAnchor());
    });

    wordView_ = box();
    pathView_ = box();
    for (const auto& rowAndLabel :
         {std::pair{wordView_, functionLabel2_}, std::pair{pathView_, functionLabel3_}}) {
        contentView_->addSubview(rowAndLabel.first);
        // The boxes take their vertical position from the captions, so moving a caption moves its
        // box, and the buttons under pathView_ follow.
        rowAndLabel.first->make([&](ui::ConstraintMaker& m) {
            m.size().equalTo(ui::Size{kBoxWidth, kRowHeight});
            m.left().equalTo(typeBtn_->leftAnchor());
            m.centerY().equalTo(rowAndLabel.second->centerYAnchor());
        });
    }
    wordTextField_ = field();
    wordView_->addSubview(wordTextField_);
    spanBox(*wordTextField_, *wordView_, wordView_->leftAnchor(), kFieldInset, wordView_->rightAnchor(),
            kFieldInset);

    moreBtn_ = std::make_shared<SVButton>();
    moreBtn_->setBordered(false);
    moreBtn_->setImage(ui::Image::named(kMoreImageName));
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    moreBtn_->setAction([weak](ui::Control&) {
        if (auto self = weak.lock()) self->moreBtnClicked();
    });
    pathView_->addSubview(moreBtn_);
    moreBtn_->make([&](ui::ConstraintMaker& m) {
        m.width().equalTo(kMoreWidth);
        m.right().equalTo(*pathView_);
        m.top().equalTo(*pathView_);
        m.bottom().equalTo(*pathView_);
    });
    // The field stops 10 before the browse button, which is why that button is made first: 395 -
    // 39 - 10 - 10 leaves 336 for the text.
    pathTextField_ = field();
    pathView_->addSubview(pathTextField_);
    spanBox(*pathTextField_, *pathView_, pathView_->leftAnchor(), kFieldInset, moreBtn_->leftAnchor(),
            kFieldInset);
    shortcutsView_ = std::make_shared<ui::ShortcutRecorder>();
    shortcutsView_->setStyle(ui::ShortcutRecorder::Style::Flat);
    // Commands may be pressed by Option and a key alone, which the desktop's shortcuts rarely take.
    platform::ShortcutValidator optionToo;
    optionToo.setAllowAnyShortcutWithOptionModifier(true);
    shortcutsView_->setShortcutValidator(optionToo);
    pathView_->addSubview(shortcutsView_);
    // The recorder shares pathView_ with the path field and the browse button; selectMenuWithIndex
    // shows the ones that fit the type.
    spanBox(*shortcutsView_, *pathView_, pathView_->leftAnchor(), 0, pathView_->rightAnchor(),
            kRecorderRightGap);
}

void AddCommandView::buildButtons() {
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    createBtn_ = button([weak] {
        if (auto self = weak.lock()) self->createBtnClicked();
    });
    cancelBtn_ = button([weak] {
        if (auto self = weak.lock()) self->cancelBtnClicked();
    });
    contentView_->addSubview(createBtn_);
    contentView_->addSubview(cancelBtn_);
    createBtn_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kButtonWidth, kButtonHeight});
        m.top().equalTo(pathView_->bottomAnchor()).offset(kCreateTop);
        m.left().equalTo(pathView_->leftAnchor()).offset(kCreateLeft);
    });
    cancelBtn_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kButtonWidth, kButtonHeight});
        m.left().equalTo(createBtn_->rightAnchor()).offset(kCancelGap);
        m.centerY().equalTo(createBtn_->centerYAnchor());
    });
}

void AddCommandView::placePathCaption() {
    const auto& above = isFromMouseSetting_ ? functionLabel1_ : functionLabel2_;
    // remake replaces the earlier constraints, as this runs again on each call of
    // setIsFromMouseSetting. Without the word row the caption starts at 135 + 46 = 181 and not at
    // 261, which lifts the box and the buttons by 80.
    functionLabel3_->remake([&](ui::ConstraintMaker& m) {
        m.left().equalTo(contentView_->leftAnchor()).offset(kCaptionLeft);
        m.top().equalTo(above->bottomAnchor()).offset(kPathCaptionGap);
        m.height().equalTo(kCaptionHeight);
    });
}

void AddCommandView::configTitle() {
    titleLabel_->setStringValue(text("添加个性化指令"));
    functionLabel1_->setStringValue(text("类型"));
    functionLabel2_->setStringValue(text("指令词"));
    functionLabel3_->setStringValue(text("执行路径"));
    std::vector<std::string> kinds;
    for (const char* kind : kKindTitles)
        kinds.push_back(text(kind));
    typeBtn_->setItemsArr(std::move(kinds));
    cancelBtn_->setTitle(text("取消"));
    createBtn_->setTitle(text(isFromMouseSetting_ ? "保存" : "创建"));
    wordTextField_->setStringValue("");
}

// Turns the editor into one for a key: the type is fixed, the word row goes, and the panel takes
// its other height. Call it before setModel, which reads the mode to choose the fields it fills.
void AddCommandView::setIsFromMouseSetting(bool fromMouseSetting) {
    isFromMouseSetting_ = fromMouseSetting;
    typeBtn_->setEnabled(!fromMouseSetting);
    typeBtn_->setHiddenImageView(fromMouseSetting);
    functionLabel2_->setHidden(fromMouseSetting);
    wordView_->setHidden(fromMouseSetting);
    contentViewHeightCon_->setConstant(fromMouseSetting ? kKeyBindingPanelHeight : kPanelHeight);
    placePathCaption();
}

// A null model leaves the controls as they are and makes a later command save create a new one. In
// the mouse mode keySubModel_ has to be set beforehand, since its id and stored argument fill the
// fields here.
void AddCommandView::setModel(std::shared_ptr<SVVoiceCommandItem> model) {
    model_ = std::move(model);
    if (!model_) return;
    typeBtn_->setSelectIndex(model_->typeIndex());
    selectMenuWithIndex(model_->typeIndex());
    if (isFromMouseSetting_) {
        createBtn_->setTitle(text("保存"));
        if (!keySubModel_) return;
        // Bound after selectMenuWithIndex has run; from then on a non-empty key stops that method
        // from loading the model's chord.
        shortcutsView_->setAssociatedUserDefaultsKey(keySubModel_->idStr().value_or(""));
        pathTextField_->setStringValue(keySubModel_->attr0().value_or(""));
        return;
    }
    wordTextField_->setStringValue(model_->customCmd().value_or(""));
    // For a shortcut this text is JSON; the path field is hidden then, and picking another type in
    // the menu empties it.
    pathTextField_->setStringValue(model_->customName().value_or(""));
    createBtn_->setTitle(text("创建"));
}

void AddCommandView::selectMenuWithIndex(std::int64_t) {
    // The menu's selection counts, whatever index the caller had in hand.
    const std::int64_t kind = typeBtn_->selectIndex();
    moreBtn_->setHidden(kind != Kind::File && kind != Kind::Folder);
    pathTextField_->setHidden(kind == Kind::Shortcuts);
    shortcutsView_->setHidden(kind != Kind::Shortcuts);
    // A bound recorder shows the key's own chord; loading the model's would overwrite it.
    if (model_ && shortcutsView_->associatedUserDefaultsKey().empty())
        shortcutsView_->setShortcutValue(SVCommandText::shortcutOf(model_->customName()));
}

void AddCommandView::moreBtnClicked() {
    auto panel = ui::OpenPanel::openPanel();
    panel->setPrompt(text("打开"));
    panel->setCanChooseFiles(typeBtn_->selectIndex() == Kind::File);
    panel->setCanChooseDirectories(true);
    panel->setAllowsMultipleSelection(false);
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    panel->beginSheetModalForWindow(
        AppDelegate::sharedInstance().window().get(), [weak, panel](ui::SavePanel::Response response) {
            auto self = weak.lock();
            // The editor may have been closed while the sheet was open, hence the weak pointer; a
            // cancelled sheet keeps the old path.
            if (!self || response != ui::SavePanel::Response::OK || panel->paths().empty()) return;
            self->pathTextField_->setStringValue(SVStoredLocation::fileURLText(panel->paths().front()));
        });
}

// Packs the chord into the text that a command stores as its customName or a key as its attr0;
// selectMenuWithIndex turns the former back into a chord through SVCommandText. Without a chord a
// default Shortcut is written, a case createBtnClicked refuses beforehand.
std::string AddCommandView::shortcutJSON() const {
    const auto chord = shortcutsView_->shortcutValue().value_or(platform::Shortcut{});
    nlohmann::json json{{"keyCode", chord.keyCode},
                        {"modifierFlagsString", chord.modifierFlagsString()},
                        {"modifierFlags", chord.modifierFlags}};
    return json.dump();
}

// Checks, then saves by mode. The target is the chord for a shortcut and the path text for the
// other types, and incomplete input leaves the editor open as it is.
void AddCommandView::createBtnClicked() {
    const std::int64_t kind = typeBtn_->selectIndex();
    const bool shortcut = kind == Kind::Shortcuts;
    const std::string path = pathTextField_->stringValue();
    const std::string word = wordTextField_->stringValue();
    // A shortcut type with no chord would save a key nobody recorded.
    const bool missingTarget = shortcut ? !shortcutsView_->shortcutValue().has_value() : path.empty();
    // The word row is hidden for a key, so an empty word must not block saving there.
    const bool missingWord = !isFromMouseSetting_ && word.empty();
    if (missingTarget || missingWord) return alert("信息不能为空", text("请填写完整后再创建"));

    if (isFromMouseSetting_) {
        const std::string argument = shortcut ? shortcutJSON() : path;
        // The argument goes into the key model without a request to the command store, so the
        // result can be reported at once.
        if (keySubModel_) keySubModel_->setAttr0(argument);
        if (kind == Kind::File || kind == Kind::Folder) SVStoredLocation::store(argument);
        return finish(true);
    }
    // A fresh item is filled and model_ stays untouched, because a failed edit needs the old
    // values to restore the command.
    auto item = std::make_shared<SVVoiceCommandItem>();
    item->setCustomCmd(word);
    item->setTypeIndex(kind);
    item->setCustomName(shortcut ? shortcutJSON() : path);
    requestCreateCustomizeCmd(item);
}

// Without a model this adds a command, after comparing its word exactly with those in the local
// list. With one it replaces: the old command is deleted first, and the new one is sent from the
// reply handler once that has succeeded.
void AddCommandView::requestCreateCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item) {
    auto& store = SVCommandViewModel::sharedInstance();
    if (!model_) {
        const auto& commands = store.customizeCmdListArray();
        const bool taken = std::any_of(commands.begin(), commands.end(), [&](const auto& command) {
            return command->customCmd() == item->customCmd();
        });
        if (taken) return alert("指令词已存在", text("请重新填写完整后再创建"));
        return addNewCustomItem(item, false);
    }
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    store.requestDeleteCustomizeCmd(model_, [weak, item](bool success, const SVHttpResult& result) {
        auto self = weak.lock();
        if (!self) return;
        // Nothing new has been sent yet, so the editor stays open with its input for another try.
        if (!success) return alert("编辑失败", SVCommandText::errorDomain(result));
        self->addNewCustomItem(item, true);
    });
}

// Sends the new command and closes the editor on success and on failure alike. restoresOnFailure
// is true on the edit path, where model_ still holds the deleted command and can be sent again.
void AddCommandView::addNewCustomItem(const std::shared_ptr<SVVoiceCommandItem>& item,
                                      bool restoresOnFailure) {
    std::weak_ptr<AddCommandView> weak = std::static_pointer_cast<AddCommandView>(shared_from_this());
    SVCommandViewModel::sharedInstance().requestCreateCustomizeCmd(
        item, [weak, item, restoresOnFailure](bool success, const SVHttpResult& result) {
            auto self = weak.lock();
            if (!self) return;
            if (success) {
                self->clearText();
                // Locations are stored after the server has accepted the command, so a refused one
                // leaves no entry.
                if (item->typeIndex() == Kind::File || item->typeIndex() == Kind::Folder)
                    SVStoredLocation::store(item->customName().value_or(""));
                return self->finish(true);
            }
            const std::string detail = SVCommandText::errorDomain(result);
            // Copies what it needs because it may run from the restore's reply, after this handler
            // has returned. The detail stays that of the failed create, whatever becomes of the
            // restore.
            const auto failed = [weak, detail] {
                alert("创建失败", detail);
                if (auto view = weak.lock()) view->finish(false);
            };
            if (!restoresOnFailure) return failed();
            // The old command is gone from the server already: save it again before reporting.
            SVCommandViewModel::sharedInstance().requestCreateCustomizeCmd(
                self->model_, [failed](bool restored, const SVHttpResult&) {
                    if (!restored)
                        platform::Log::write("command editor: the edited command could not be restored");
                    failed();
                });
        });
}

void AddCommandView::clearText() {
    typeBtn_->setSelectIndex(Kind::File);
    wordTextField_->setStringValue("");
    pathTextField_->setStringValue("");
}

// The block is called while the view is still in its superview. The save handlers that get here
// hold a locked pointer, so the removal does not destroy the view in the middle of a call.
void AddCommandView::finish(bool success) {
    if (addOrModifyFinishBlock_) addOrModifyFinishBlock_(success);
    removeFromSuperview();
}

// message is a key that gets translated here, while detail is passed on as it is and has to come
// ready for display.
void AddCommandView::alert(const char* message, const std::string& detail) {
    SVToolManager::sharedInstance().showErrorMsg(text(message), detail);
}
