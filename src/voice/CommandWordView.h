// The command tab of the voice-command page: the device's own commands, one striped row each and at
// least ten rows, under a button that adds one. Rows open the command editor or, once confirmed, delete
// their command; the list is fetched again whenever the device reports its information.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "voice/CommandWordCellView.h"

class CommandWordView : public SVBaseView,
                        public ui::TableView::DataSource,
                        public CommandWordCellViewDelegate {
public:
    static constexpr int kMinimumRows = 10;
    static constexpr double kRowHeight = 52;

    // Built, filled from the store, titled, and following the device's information from then on.
    static std::shared_ptr<CommandWordView> create();
    CommandWordView() = default;

    void configUI() override;
    void configData() override;
    void configTitle() override;

    void addCommandBtnClicked();
    void
    commandWordCellViewEditBtnClickedWithModel(CommandWordCellView& cell,
                                               const std::shared_ptr<SVVoiceCommandItem>& model) override;
    void
    commandWordCellViewDeleteBtnClickedWithModel(CommandWordCellView& cell,
                                                 const std::shared_ptr<SVVoiceCommandItem>& model) override;
    void requestDeleteCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& model);

    int numberOfRowsInTableView(ui::TableView& table) override;
    std::shared_ptr<ui::TableCellView> viewForTableColumn(ui::TableView& table, const std::string& column,
                                                          int row) override;
    std::shared_ptr<ui::TableRowView> rowViewForRow(ui::TableView& table, int row) override;

    const std::shared_ptr<SVButton>& addCommandBtn() const { return addCommandBtn_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

private:
    std::weak_ptr<CommandWordView> weakSelf();
    void openEditor(const std::shared_ptr<SVVoiceCommandItem>& model);

    std::shared_ptr<SVButton> addCommandBtn_;
    std::shared_ptr<ui::TableView> tableView_;
    platform::ObserverToken deviceInfoObserver_;
};
