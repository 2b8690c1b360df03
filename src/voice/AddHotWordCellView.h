// One entry row of the hot-word panel: a borderless field whose editing it reports to the panel through
// three callbacks: editing began, editing ended with this text, Return was pressed.
#pragma once

#include "platform/ui/TableCellView.h"
#include "platform/ui/TextField.h"
#include "shell/widgets/SVTextField.h"

#include <functional>
#include <string>

class AddHotWordCellView : public ui::TableCellView, public ui::TextField::Delegate {
public:
    static std::shared_ptr<AddHotWordCellView> create();
    AddHotWordCellView() = default;

    const std::string& stringValue() const { return stringValue_; }
    void setStringValue(std::string value);
    void setInputBeginBlock(std::function<void()> block) { inputBeginBlock_ = std::move(block); }
    void setInputEndBlock(std::function<void(const std::string&)> block) {
        inputEndBlock_ = std::move(block);
    }
    void setInsertNewlineBlock(std::function<void()> block) { insertNewlineBlock_ = std::move(block); }

    void controlTextDidBeginEditing(ui::TextField& field) override;
    void controlTextDidEndEditing(ui::TextField& field) override;

    const std::shared_ptr<SVTextField>& contentField() const { return contentField_; }

private:
    void configUI();
    // Return in the field: the field editor sends the field's action.
    void insertNewline();

    std::shared_ptr<SVTextField> contentField_;
    std::string stringValue_;
    std::function<void()> inputBeginBlock_;
    std::function<void(const std::string&)> inputEndBlock_;
    std::function<void()> insertNewlineBlock_;
};
