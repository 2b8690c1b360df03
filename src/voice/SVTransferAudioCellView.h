// One row of the transcription page: the job's result file, with the open button of an ended job or the
// progress ring of a running one, which follows the recogniser's progress reports for that job alone.
#pragma once

#include "platform/ui/TableCellView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVTextField.h"
#include "shell/widgets/YHProgressView.h"
#include "voice/SVSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/SVTransferAudioModel.h"

class SVTransferAudioCellView : public ui::TableCellView,
                                public SVSpeechManagerRecognitionStatusChangeProtocol {
public:
    static constexpr ui::Color kSystemBlue{0, 122 / 255.0, 1, 1};

    // Builds the cell and registers it with the recogniser, which holds it weakly.
    static std::shared_ptr<SVTransferAudioCellView> create();
    SVTransferAudioCellView() = default;

    const std::shared_ptr<SVTransferAudioModel>& model() const { return model_; }
    void setModel(std::shared_ptr<SVTransferAudioModel> model);
    // Shows the result file in the file manager.
    void openBtnClicked();

    void
    speechManagerRecognitionUpdateTransferProgress(double progress,
                                                   const std::shared_ptr<SVTransferAudioModel>& job) override;

    const std::shared_ptr<SVTextField>& nameTextField() const { return nameTextField_; }
    const std::shared_ptr<SVButton>& openBtn() const { return openBtn_; }
    const std::shared_ptr<YHProgressView>& progressBtn() const { return progressBtn_; }

private:
    void configUI();

    std::shared_ptr<SVTransferAudioModel> model_;
    std::shared_ptr<SVTextField> nameTextField_;
    std::shared_ptr<SVButton> openBtn_;
    std::shared_ptr<YHProgressView> progressBtn_;
};
