// One row of the command list: the command's type icon, its word, its target (or its key chord in a
// read-only recorder) and its edit and delete buttons; an empty row shows only its stripe.
#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/ShortcutRecorder.h"
#include "platform/ui/TableCellView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "voice/CommandWordCellViewDelegate.h"

#include <cstdint>

class CommandWordCellView : public ui::TableCellView {
public:
    static std::shared_ptr<CommandWordCellView> create();
    CommandWordCellView() = default;

    const std::shared_ptr<SVVoiceCommandItem>& model() const { return model_; }
    void setModel(std::shared_ptr<SVVoiceCommandItem> model);
    // The list owns the table and so every cell: it is not held.
    CommandWordCellViewDelegate* delegate() const { return delegate_; }
    void setDelegate(CommandWordCellViewDelegate* delegate) { delegate_ = delegate; }
    std::int64_t row() const { return row_; }
    void setRow(std::int64_t row) { row_ = row; }

    void editBtnClicked();
    void delBtnClicked();

    // The pieces that the hot-word rows share: the row's text label, and an image button placed at the
    // cell's right, or left of `rightNeighbour`.
    static std::shared_ptr<SVLabel> rowLabel();
    static std::shared_ptr<SVButton> rowButton(ui::View& cell, const char* imageName,
                                               std::function<void()> action,
                                               const ui::View* rightNeighbour = nullptr);
    static constexpr const char* kDeleteImageName = "4_command_delete_icon";
    static constexpr const char* kEditImageName = "4_command_edit_gray_icon";

    const std::shared_ptr<ui::ImageView>& typeImageView() const { return typeImageView_; }
    const std::shared_ptr<SVLabel>& wordLabel() const { return wordLabel_; }
    const std::shared_ptr<SVLabel>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<ui::ShortcutRecorder>& shortcutsView() const { return shortcutsView_; }
    const std::shared_ptr<SVButton>& coverView() const { return coverView_; }
    const std::shared_ptr<SVButton>& shadeView() const { return shadeView_; }
    const std::shared_ptr<SVButton>& editBtn() const { return editBtn_; }
    const std::shared_ptr<SVButton>& delBtn() const { return delBtn_; }

private:
    void configUI();
    void buildRecorder();
    void buildButtons();
    void showCommand(bool shown, bool isShortcut);

    std::shared_ptr<SVVoiceCommandItem> model_;
    CommandWordCellViewDelegate* delegate_ = nullptr;
    std::int64_t row_ = 0;
    std::shared_ptr<ui::ImageView> typeImageView_;
    std::shared_ptr<SVLabel> wordLabel_, contentLabel_;
    std::shared_ptr<ui::ShortcutRecorder> shortcutsView_;
    std::shared_ptr<SVButton> coverView_, shadeView_, editBtn_, delBtn_;
};
