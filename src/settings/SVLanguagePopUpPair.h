// The source and target language pop-ups side by side with the swap button between them, as both the
// voice-translation panel and the two screen-translation panels show them. The swap does nothing.
#pragma once

#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVPopUpButton.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class View;
}

class SVLanguagePopUpPair {
public:
    using Pick = std::function<void(std::int64_t index)>;

    // The pop-ups 30 below `below`, the target one 56 right of the source one.
    static constexpr double kPopUpTop = 30;
    static constexpr double kPopUpGap = 56;
    static constexpr double kSwapHeight = 30;
    static constexpr const char* kSwapImage = "2_changeLanguage_icon";

    // Builds the three on `panel`, the source pop-up `indent` right of `alignedWith`'s left edge.
    SVLanguagePopUpPair(ui::View& panel, ui::View& alignedWith, double indent, ui::View& below, Pick pickFrom,
                        Pick pickTo);

    std::shared_ptr<SVPopUpButton> from;
    std::shared_ptr<SVPopUpButton> to;
    std::shared_ptr<SVButton> swap;

private:
    static std::shared_ptr<SVPopUpButton> addPopUp(ui::View& panel, Pick pick);
};
