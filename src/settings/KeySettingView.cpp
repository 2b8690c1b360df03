#include "settings/KeySettingView.h"

#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"

std::shared_ptr<KeySettingView> KeySettingView::create() {
    auto view = std::make_shared<KeySettingView>();
    view->init();
    return view;
}

void KeySettingView::init() {
    titleLabel_ = svsetting::makeLabel(kTitleFont);
    addSubview(titleLabel_);
    titleLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor());
        m.top().equalTo(topAnchor());
        m.height().equalTo(kTitleHeight);
    });
}

void KeySettingView::setModel(SVKeyLayoutHandle group) {
    model_ = std::move(group);
    const auto* key = model_.group();
    const std::size_t presses = key ? key->childs().size() : 0;
    viewHeight_ = kBaseHeight + kRowPitch * static_cast<double>(presses);
    configUI();
}

void KeySettingView::configUI() {
    for (const auto& row : rows_)
        row->removeFromSuperview();
    rows_.clear();
    configTitle();
    const auto* key = model_.group();
    if (!key) return;
    for (std::size_t i = 0; i < key->childs().size(); ++i) {
        auto row = KeySettingSubView::create();
        addSubview(row);
        row->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(leftAnchor());
            m.right().equalTo(rightAnchor());
            m.top()
                .equalTo(titleLabel_->bottomAnchor())
                .offset(kFirstRowTop + kRowPitch * static_cast<double>(i));
            m.height().equalTo(KeySettingSubView::kRowHeight);
        });
        row->setMouseModelSettingModel(mouseModelSettingModel_);
        row->setEditorHost(editorHost_);
        row->setKeyModel(model_.pressType(i));
        rows_.push_back(std::move(row));
    }
}

void KeySettingView::configTitle() {
    if (const auto* key = model_.group()) titleLabel_->setStringValue(key->name());
}
