// The microphone-check pane: one switch row whose setting lives only while the program runs. No page
// creates it.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <array>
#include <memory>

class ProblemDetectionView : public SVBaseView {
public:
    static constexpr std::array<const char*, 1> kRows{"检测麦克风"};
    // 69 for the title and each row.
    static constexpr double kRowBlock = 69;

    // Built whole, with its texts; constraints want it owned first.
    static std::shared_ptr<ProblemDetectionView> create();

    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void configData() override {}
    void checkMicBtnClicked(ui::Button& sender);

    SVLabel& titleLabel();
    SVLabel& functionLabel1() { return *functionLabel1_; }
    SVButton& checkMicBtn();

private:
    double viewHeight_ = 0;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVLabel> functionLabel1_;
    std::shared_ptr<SVButton> checkMicBtn_;
};
