#include "voice/SVTransferAudioView.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZAttributedString.h"
#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/OpenPanel.h"
#include "shell/AppDelegate.h"
#include "shell/widgets/SVKitColors.h"
#include "voice/SVCommandViewModel.h"
#include "voice/SVTransferAudioCellView.h"
#include "voice/SVTransferAudioFiles.h"
#include "voice/SVWebApiAsrService.h"

#include <filesystem>

namespace {

constexpr ui::Color kBoxBorder = svkit::rgb(112, 112, 112);
constexpr ui::Color kDarkButton = svkit::rgb(17, 17, 18);
constexpr ui::Color kHint = svkit::rgb(204, 204, 204);
constexpr ui::Color kListBackground = svkit::rgb(28, 28, 29);
constexpr double kBoxRadius = 8, kPathHeight = 20, kPathToBrowse = 15;
constexpr double kFieldFont = 12, kFieldLeft = 10, kFieldTop = 2;
constexpr double kBrowseFont = 10, kBrowseRadius = 15, kBrowseWidth = 50, kBrowseHeight = 20,
                 kBrowseRight = 20;
constexpr double kLabelFont = 12, kLabelGap = 8, kLabelHeight = 15;
constexpr double kStartRadius = 10, kStartWidth = 60, kStartHeight = 20;
constexpr double kListGap = 15, kListBottom = 20, kListInset = 5;

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

std::shared_ptr<ui::View> borderedBox() {
    auto box = std::make_shared<ui::View>();
    box->layer().setBorderWidth(1);
    box->layer().setBorderColor(kBoxBorder);
    box->layer().setCornerRadius(kBoxRadius);
    return box;
}

std::shared_ptr<SVButton> darkButton(double radius, std::function<void()> action) {
    auto button = std::make_shared<SVButton>();
    button->setFont(ui::Font::systemFont(kBrowseFont));
    button->setTitleColor(ui::Color::white());
    button->layer().setBackgroundColor(kDarkButton);
    button->layer().setCornerRadius(radius);
    button->setAction([action = std::move(action)](ui::Control&) { action(); });
    return button;
}

} // namespace

std::shared_ptr<SVTransferAudioView> SVTransferAudioView::create() {
    auto view = std::make_shared<SVTransferAudioView>();
    view->initUIData();
    platform::Context::current().runLoop().post([] {
        SVCommandViewModel::sharedInstance().createSQLTableWithtableName(kTableName, SVTransferAudioModel());
    });
    return view;
}

void SVTransferAudioView::initUIData() {
    buildPathRow();
    buildList();
    configTitle();
}

void SVTransferAudioView::buildPathRow() {
    std::weak_ptr<SVTransferAudioView> weak =
        std::static_pointer_cast<SVTransferAudioView>(shared_from_this());
    const auto on = [weak](void (SVTransferAudioView::*action)()) {
        return [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    browseBtn_ = darkButton(kBrowseRadius, on(&SVTransferAudioView::browseBtnClicked));
    startTransferBtn_ = darkButton(kStartRadius, on(&SVTransferAudioView::startTransferBtnClicked));
    saveAsBtn_ = std::make_shared<SVButton>();
    saveAsBtn_->setFont(ui::Font::systemFont(kLabelFont));
    saveAsBtn_->setTitleColor(svkit::kTeal);
    saveAsBtn_->setAction([save = on(&SVTransferAudioView::saveAsBtnClicked)](ui::Control&) { save(); });
    pathView_ = borderedBox();
    pathTextField_ = std::make_shared<SVTextField>();
    pathTextField_->setFont(ui::Font::systemFont(kFieldFont));
    pathTextField_->setTextColor(ui::Color::white());
    defaultPathLabel_ = std::make_shared<SVLabel>();
    defaultPathLabel_->setFont(ui::Font::systemFont(kLabelFont));
    defaultPathLabel_->setTextColor(kHint);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
             pathView_, browseBtn_, defaultPathLabel_, saveAsBtn_, startTransferBtn_})
        addSubview(view);
    pathView_->addSubview(pathTextField_);

    browseBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kBrowseRight);
        m.centerY().equalTo(pathView_->centerYAnchor());
        m.size().equalTo(ui::Size{kBrowseWidth, kBrowseHeight});
    });
    pathView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.top().equalTo(topAnchor());
        m.right().equalTo(browseBtn_->leftAnchor()).offset(-kPathToBrowse);
        m.height().equalTo(kPathHeight);
    });
    pathTextField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(pathView_->leftAnchor()).offset(kFieldLeft);
        m.top().equalTo(pathView_->topAnchor()).offset(kFieldTop);
        m.right().equalTo(pathView_->rightAnchor());
        m.bottom().equalTo(pathView_->bottomAnchor());
    });
    defaultPathLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.top().equalTo(pathView_->bottomAnchor()).offset(kLabelGap);
        m.height().equalTo(kLabelHeight);
    });
    saveAsBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(defaultPathLabel_->rightAnchor());
        m.centerY().equalTo(defaultPathLabel_->centerYAnchor());
        m.height().equalTo(kLabelHeight);
    });
    startTransferBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(pathView_->rightAnchor());
        m.centerY().equalTo(saveAsBtn_->centerYAnchor());
        m.size().equalTo(ui::Size{kStartWidth, kStartHeight});
    });
}

void SVTransferAudioView::buildList() {
    listView_ = borderedBox();
    addSubview(listView_);
    listView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.top().equalTo(defaultPathLabel_->bottomAnchor()).offset(kListGap);
        m.bottom().equalTo(bottomAnchor()).offset(-kListBottom);
        m.right().equalTo(browseBtn_->rightAnchor());
    });
    tableView_ = std::make_shared<ui::TableView>();
    tableView_->setColumnIdentifier(kColumnIdentifier);
    tableView_->setRowHeight(kRowHeight);
    tableView_->setHasVerticalScroller(false);
    tableView_->setBackgroundColor(kListBackground);
    tableView_->setDataSource(this);
    listView_->addSubview(tableView_);
    tableView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(listView_->leftAnchor()).offset(kListInset);
        m.right().equalTo(listView_->rightAnchor()).offset(-kListInset);
        m.top().equalTo(listView_->topAnchor()).offset(kListInset);
        m.bottom().equalTo(listView_->bottomAnchor()).offset(-kListInset);
    });
}

void SVTransferAudioView::configTitle() {
    browseBtn_->setTitle(text("浏览"));
    saveAsBtn_->setTitle(text("另存为"));
    startTransferBtn_->setTitle(text("开始转写"));
    pathTextField_->setPlaceholderAttributedString(
        qz_mutableAttributedStringWithString(text("请输入音频路径…"), pathTextField_->font(), kHint));
    defaultPathLabel_->setStringValue(text("默认存储路径为") + "Document,");
    getTransferList();
}

void SVTransferAudioView::getTransferList() {
    dataArray_.clear();
    auto rows =
        KVBSqliteOperation::shareOperation().selectAllDataBaseWithtableName<SVTransferAudioModel>(kTableName);
    for (auto& row : rows) {
        std::error_code error;
        const bool fileThere = row.path() && std::filesystem::exists(*row.path(), error);
        const bool running =
            row.status() == SVTransferAudioModel::Running && current_ && row.idStr() == current_->idStr();
        if (fileThere || running)
            dataArray_.push_back(std::make_shared<SVTransferAudioModel>(std::move(row)));
    }
    tableView_->reloadData();
}

void SVTransferAudioView::alert(const char* key) {
    SVToolManager::sharedInstance().showErrorMsg(text(key), "");
}

void SVTransferAudioView::browseBtnClicked() {
    auto panel = ui::OpenPanel::openPanel();
    panel->setPrompt(text("打开"));
    panel->setCanChooseFiles(true);
    panel->setCanChooseDirectories(false);
    panel->setAllowsMultipleSelection(false);
    panel->setAllowedFileTypes({"wav", "mp3"});
    std::weak_ptr<SVTransferAudioView> weak =
        std::static_pointer_cast<SVTransferAudioView>(shared_from_this());
    panel->beginSheetModalForWindow(AppDelegate::sharedInstance().window().get(),
                                    [weak, panel](ui::SavePanel::Response response) {
                                        auto self = weak.lock();
                                        if (!self || response != ui::SavePanel::Response::OK) return;
                                        // The file's own path: the address without its escapes.
                                        self->pathTextField_->setStringValue(panel->path());
                                    });
}

void SVTransferAudioView::saveAsBtnClicked() {
    const std::string pathText = pathTextField_->stringValue();
    if (pathText.empty()) return alert("请输入音频路径…");
    auto panel = ui::SavePanel::savePanel();
    panel->setNameFieldStringValue(pathText.substr(pathText.rfind('/') + 1));
    std::weak_ptr<SVTransferAudioView> weak =
        std::static_pointer_cast<SVTransferAudioView>(shared_from_this());
    panel->beginSheetModalForWindow(AppDelegate::sharedInstance().window().get(),
                                    [weak, panel](ui::SavePanel::Response response) {
                                        auto self = weak.lock();
                                        if (self && response == ui::SavePanel::Response::OK)
                                            self->outputPath_ = panel->path();
                                    });
}

void SVTransferAudioView::startTransferBtnClicked() {
    const std::string pathText = pathTextField_->stringValue();
    if (pathText.empty()) return alert("请输入音频路径…");
    if (current_) return alert("正在转写,请稍后...");
    // No job runs here, so an empty name falls back to the present second, as a job id would.
    const std::string name = SVTransferAudioFiles::audioName(pathText, NSStringQZ::getTimeStr());
    if (outputPath_.empty()) outputPath_ = SVTransferAudioFiles::folder(true) + "/" + name + ".wav";
}

void SVTransferAudioView::startTransferAudio() {
    auto job = std::make_shared<SVTransferAudioModel>();
    SVTransferAudioFiles::folder(true);
    job->setPath(
        SVTransferAudioFiles::freeResultPath(SVTransferAudioFiles::audioName(outputPath_, *job->idStr())));
    job->setUpdateTime(NSStringQZ::ConvertStrToTime(*job->idStr(), "yyyy-MM-dd HH:mm:ss"));
    job->setStatus(SVTransferAudioModel::Running);
    current_ = job;
    KVBSqliteOperation::shareOperation().insertDataBaseWithtableName(kTableName, *job, {});
    getTransferList();
    tableView_->scrollToPoint({0, tableView_->numberOfRows() * kRowHeight});
    SVUserInfoData::sharedInstance().setRecordStatus(2);
    auto& recogniser = SVWebApiAsrService::sharedInstance();
    recogniser.addStatusListener(std::static_pointer_cast<SVTransferAudioView>(shared_from_this()));
    recogniser.beginAsrIsTransferAudio(true, [](bool, const std::string&, bool) {});
    recogniser.transferAudioWithFilePath(outputPath_, job);
}

void SVTransferAudioView::speechManagerRecognitionStatusChangeEndAsr(const std::string& text, bool success) {
    // The page stays a listener after its job; a later voice input's end has no job to end.
    if (!current_) return;
    SVTransferAudioFiles::writeResult(current_->path().value_or(""), text);
    current_->setResult(text);
    current_->setStatus(success ? SVTransferAudioModel::Finished : SVTransferAudioModel::Failed);
    KVBSqliteOperation::shareOperation().updataTableWithtableName(kTableName, "idStr", *current_, {});
    current_.reset();
    getTransferList();
    outputPath_.clear();
    pathTextField_->setStringValue("");
    SVUserInfoData::sharedInstance().setRecordStatus(0);
}

void SVTransferAudioView::showAllFileWithPath(const std::string& path) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string file = it->path().string();
        if (file.ends_with(".txt")) {
            auto model = std::make_shared<SVTransferAudioModel>();
            model->setPath(file);
            dataArray_.push_back(std::move(model));
        }
    }
}

int SVTransferAudioView::numberOfRowsInTableView(ui::TableView&) {
    return static_cast<int>(dataArray_.size());
}

std::shared_ptr<ui::TableCellView>
SVTransferAudioView::viewForTableColumn(ui::TableView& table, const std::string& column, int row) {
    auto cell = std::static_pointer_cast<SVTransferAudioCellView>(table.makeViewWithIdentifier(column));
    if (!cell) {
        cell = SVTransferAudioCellView::create();
        cell->setIdentifier(column);
    }
    cell->setModel(dataArray_[static_cast<std::size_t>(row)]);
    return cell;
}
