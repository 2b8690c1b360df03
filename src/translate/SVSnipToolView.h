// The snipping tool bar under the selection: five picture buttons (recognise, recognise and translate,
// save, copy, close) that report their index through one block.
#pragma once

#include "platform/ui/Control.h"

#include <cstdint>
#include <functional>

class SVSnipToolView : public ui::View {
public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 40;
    static constexpr int kButtonCount = 5;

    SVSnipToolView();

    void setBtnClickedBlock(std::function<void(std::int64_t index)> block) {
        btnClickedBlock_ = std::move(block);
    }
    // `p` is the selection's bottom-right corner: the bar ends with the selection and its top edge lies
    // 10 points below it, wherever that puts it on or off the screen.
    void setCenterPoint(ui::Point p);

private:
    void configUI();
    void btnClicked(const ui::Control& sender) const;

    std::function<void(std::int64_t)> btnClickedBlock_;
};
