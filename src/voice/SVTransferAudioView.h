// The person centre's audio-transcription page: the audio path with browse, save-as and start, the
// default storage folder, and the list of transcription jobs read from the table "DBTransferAudioList".
// It runs one job at a time through the cloud recogniser's file transcription and writes each job's text
// into its result file.
#pragma once

#include "platform/ui/TableView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVTextField.h"
#include "voice/SVSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/SVTransferAudioModel.h"

#include <memory>
#include <string>
#include <vector>

class SVTransferAudioView : public SVBaseView,
                            public ui::TableView::DataSource,
                            public SVSpeechManagerRecognitionStatusChangeProtocol {
public:
    static constexpr const char* kTableName = "DBTransferAudioList";
    static constexpr const char* kColumnIdentifier = "listCell";
    static constexpr double kRowHeight = 30;

    // Builds the page; the job table is made on the main loop's next turn.
    static std::shared_ptr<SVTransferAudioView> create();
    SVTransferAudioView() = default;

    void configTitle() override;
    // Lists the rows whose result file exists, and the running job's row.
    void getTransferList();

    void browseBtnClicked();
    void saveAsBtnClicked();
    // Checks the path and prepares `outputPath`; it starts no job.
    void startTransferBtnClicked();
    // Starts a job on the audio at `outputPath`.
    void startTransferAudio();
    // Every file below the folder whose name ends in ".txt" joins the rows shown.
    void showAllFileWithPath(const std::string& path);

    void speechManagerRecognitionStatusChangeEndAsr(const std::string& text, bool success) override;

    int numberOfRowsInTableView(ui::TableView& table) override;
    std::shared_ptr<ui::TableCellView> viewForTableColumn(ui::TableView& table, const std::string& column,
                                                          int row) override;

    const std::string& outputPath() const { return outputPath_; }
    void setOutputPath(std::string path) { outputPath_ = std::move(path); }
    const std::vector<std::shared_ptr<SVTransferAudioModel>>& dataArray() const { return dataArray_; }
    const std::shared_ptr<SVTransferAudioModel>& currentTransferAudioModel() const { return current_; }

    const std::shared_ptr<SVTextField>& pathTextField() const { return pathTextField_; }
    const std::shared_ptr<SVButton>& browseBtn() const { return browseBtn_; }
    const std::shared_ptr<SVButton>& saveAsBtn() const { return saveAsBtn_; }
    const std::shared_ptr<SVButton>& startTransferBtn() const { return startTransferBtn_; }
    const std::shared_ptr<SVLabel>& defaultPathLabel() const { return defaultPathLabel_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

private:
    void initUIData();
    void buildPathRow();
    void buildList();
    // The alert of a refused action: the localised message, no detail.
    static void alert(const char* key);

    std::shared_ptr<ui::View> pathView_;
    std::shared_ptr<SVTextField> pathTextField_;
    std::shared_ptr<SVButton> browseBtn_;
    std::shared_ptr<SVButton> saveAsBtn_;
    std::shared_ptr<SVButton> startTransferBtn_;
    std::shared_ptr<SVLabel> defaultPathLabel_;
    std::shared_ptr<ui::View> listView_;
    std::shared_ptr<ui::TableView> tableView_;
    std::string outputPath_;
    std::vector<std::shared_ptr<SVTransferAudioModel>> dataArray_;
    std::shared_ptr<SVTransferAudioModel> current_;
};
