// The shape of the small choice panels: a title above one drop-down list, whose names follow the UI
// language. What the list holds, which entry is chosen and what a pick does are the panel's own.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SVTitledPopUpView : public SVBaseView {
public:
    static constexpr double kViewHeight = 99;
    // The drop-down sits 8 right of the title's left edge and 30 below the title.
    static constexpr double kPopUpIndent = 8;
    static constexpr double kPopUpTop = 30;

    double viewHeight() const { return viewHeight_; }
    SVLabel& titleLabel();
    SVPopUpButton& popUpButton();

    // Gives the drop-down its names, chooses the panel's entry and takes picks from then on.
    void configUI() override;
    // The title and the names again in the UI language; the drop-down keeps its own choice.
    void configTitle() override;

protected:
    // Builds the panel; the constraints want it owned, so the panels' create() runs this.
    void init();

    virtual const char* titleKey() const = 0;
    virtual std::vector<std::string> names() = 0;
    virtual std::uint64_t chosenIndex() = 0;
    virtual void picked(std::int64_t index) = 0;

private:
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVPopUpButton> popUpButton_;
    double viewHeight_ = 0;
};
