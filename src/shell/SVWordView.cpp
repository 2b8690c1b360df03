#include "shell/SVWordView.h"

#include "shell/widgets/SVKitColors.h"

#include <algorithm>

std::shared_ptr<SVWordView> SVWordView::create(ui::Rect frame) {
    auto view = std::make_shared<SVWordView>(frame);
    view->configUI();
    return view;
}

SVWordView::SVWordView(ui::Rect frame) : SVBaseView(frame) {}

void SVWordView::configUI() {
    setWantsLayer(true);
    // The shadow falls outside the panel, so nothing clips to the bounds.
    layer().setMasksToBounds(false);
    layer().setCornerRadius(8);
    layer().setBackgroundColor(ui::Color::white());
    layer().setShadow({svkit::rgb(112, 112, 112, 0.3), {0, 0}, 1.0, 2.0});

    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setScrollerStyle(ui::Scroller::Style::Overlay);
    scrollView_->setHasVerticalScroller(false);
    scrollView_->setHasHorizontalScroller(false);
    scrollView_->setDrawsBackground(false);
    // Not flipped: the scroll area rests on the document's bottom, where the newest words are.
    contentView_ = std::make_shared<ui::View>();
    scrollView_->setDocumentView(contentView_);
    addSubview(scrollView_);
    scrollView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kInset);
        m.top().equalTo(topAnchor()).offset(kInset);
        m.right().equalTo(rightAnchor()).offset(-kInset);
        scrollViewHeightCon_ = m.height().equalTo(100);
    });

    textView_ = std::make_shared<SVTextView>();
    textView_->setMaxWidth(SVTextView::kDefaultMaxWidth);
    contentView_->addSubview(textView_);
    textView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(contentView_->leftAnchor());
        m.top().equalTo(contentView_->topAnchor());
        m.right().equalTo(contentView_->rightAnchor());
        textViewHeightCon_ = m.height().equalTo(0);
    });
}

void SVWordView::layout() {
    SVBaseView::layout();
    // The document is as wide as the scroll area, also when the panel got its width after the text.
    if (scrollView_) contentView_->setFrame({0, 0, scrollView_->frame().width(), documentHeight_});
}

void SVWordView::setStringValue(const std::optional<std::string>& text) {
    if (!text) return;
    stringValue_ = *text;
    textView_->setString(*text);
    if (text->empty()) return;
    const double h = textView_->textH();
    scrollViewHeightCon_->setConstant(std::min(h, kMaxScrollHeight));
    viewHeight_ = std::min(h, kMaxScrollHeight) + kMargins;
    documentHeight_ = h;
    contentView_->setFrame({0, 0, std::max(0.0, frame().width() - 2 * kInset), h});
    textViewHeightCon_->setConstant(h);
    setNeedsLayout();
    scrollView_->scrollToBottom();
}

void SVWordView::setContentBgColor(ui::Color color) {
    layer().setBackgroundColor(color);
    scrollView_->setWantsLayer(true);
    scrollView_->layer().setBackgroundColor(color);
    contentView_->layer().setBackgroundColor(color);
    textView_->layer().setBackgroundColor(color);
}
