// One row of the hot-word list: the hot word's text and its delete button; an empty row shows only its
// stripe.
#pragma once

#include "platform/ui/TableCellView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "voice/HotWordCellViewDelegate.h"

class HotWordCellView : public ui::TableCellView {
public:
    static std::shared_ptr<HotWordCellView> create();
    HotWordCellView() = default;

    const std::shared_ptr<SVVoiceCommandItem>& model() const { return model_; }
    void setModel(std::shared_ptr<SVVoiceCommandItem> model);
    // The list owns the table and so every cell: it is not held.
    void setDelegate(HotWordCellViewDelegate* delegate) { delegate_ = delegate; }
    void delBtnClicked();

    const std::shared_ptr<SVLabel>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<SVButton>& delBtn() const { return delBtn_; }

private:
    void configUI();

    std::shared_ptr<SVVoiceCommandItem> model_;
    HotWordCellViewDelegate* delegate_ = nullptr;
    std::shared_ptr<SVLabel> contentLabel_;
    std::shared_ptr<SVButton> delBtn_;
};
