#include "voice/SVTransferAudioCellView.h"

#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/workspace/Workspace.h"
#include "voice/SVWebApiAsrService.h"

namespace {

constexpr double kNameFont = 14, kNameInset = 5, kNameHeight = 18, kNameRight = 40;
constexpr double kButtonSize = 20, kButtonRight = 8, kRingWidth = 2;

} // namespace

std::shared_ptr<SVTransferAudioCellView> SVTransferAudioCellView::create() {
    auto cell = std::make_shared<SVTransferAudioCellView>();
    cell->configUI();
    SVWebApiAsrService::sharedInstance().addStatusListener(cell);
    return cell;
}

void SVTransferAudioCellView::configUI() {
    nameTextField_ = std::make_shared<SVTextField>();
    nameTextField_->setFont(ui::Font::systemFont(kNameFont));
    nameTextField_->setTextColor(ui::Color::white());
    nameTextField_->setEditable(false);
    nameTextField_->setLineBreakMode(ui::LineBreakMode::TruncatingMiddle);
    addSubview(nameTextField_);
    nameTextField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kNameInset);
        m.bottom().equalTo(bottomAnchor()).offset(-kNameInset);
        m.height().equalTo(kNameHeight);
        m.right().equalTo(rightAnchor()).offset(-kNameRight);
    });

    std::weak_ptr<ui::Responder> weak = weak_from_this();
    openBtn_ = std::make_shared<SVButton>();
    openBtn_->setImage(ui::Image::named("person_open_icon"));
    openBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    openBtn_->setAction([weak](ui::Control&) {
        if (auto self = weak.lock()) static_cast<SVTransferAudioCellView&>(*self).openBtnClicked();
    });
    progressBtn_ = std::make_shared<YHProgressView>();
    progressBtn_->setImage(ui::Image::named("person_btn_zanting"));
    progressBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    progressBtn_->setProgressLineWidth(kRingWidth);
    progressBtn_->setBackgroundLineWidth(kRingWidth);
    progressBtn_->setProgressLineColor(kSystemBlue);
    for (const std::shared_ptr<ui::View>& button :
         {std::shared_ptr<ui::View>(openBtn_), std::shared_ptr<ui::View>(progressBtn_)}) {
        addSubview(button);
        button->make([&](ui::ConstraintMaker& m) {
            m.right().equalTo(rightAnchor()).offset(-kButtonRight);
            m.centerY().equalTo(nameTextField_->centerYAnchor());
            m.size().equalTo(ui::Size{kButtonSize, kButtonSize});
        });
    }
    setModel(nullptr);
}

void SVTransferAudioCellView::setModel(std::shared_ptr<SVTransferAudioModel> model) {
    model_ = std::move(model);
    nameTextField_->setStringValue(model_ ? model_->path().value_or("") : "");
    const bool running = model_ && model_->status() == SVTransferAudioModel::Running;
    openBtn_->setHidden(running);
    progressBtn_->setHidden(!running);
}

void SVTransferAudioCellView::openBtnClicked() {
    const std::string path = nameTextField_->stringValue();
    if (!path.empty()) platform::Context::current().service<platform::Workspace>().revealFile(path);
}

void SVTransferAudioCellView::speechManagerRecognitionUpdateTransferProgress(
    double progress, const std::shared_ptr<SVTransferAudioModel>& job) {
    // The recogniser paces the file on the main loop, so the ring is updated right here.
    if (!model_ || !job || job->idStr() != model_->idStr()) return;
    progressBtn_->setProgress(progress, true);
}
