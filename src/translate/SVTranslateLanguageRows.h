// The rows both screen-translation panels share: the title with its on/off switch, and below it the
// source and target language pop-ups with the swap button between them, which does nothing.
#pragma once

#include "settings/SVLanguagePopUpPair.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class View;
}

class SVTranslateLanguageRows {
public:
    using Pick = std::function<void(std::int64_t index)>;

    // Builds the rows on `panel`. The switch shows `on` at once; each click stores the switch's new state
    // through `store`. Every pick, also of the item already chosen, goes to its pop-up's block.
    SVTranslateLanguageRows(ui::View& panel, bool on, std::function<void(bool)> store, Pick pickFrom,
                            Pick pickTo);

    // Items and selection from the stored settings, without running the pop-up's block.
    static void reload(SVPopUpButton& popUp, std::vector<std::string> items, std::uint64_t index);

    SVLabel& titleLabel() const { return *titleLabel_; }
    SVButton& switchBtn() const { return *switchBtn_; }
    SVPopUpButton& fromLanguageBtn() const { return *languages_.from; }
    SVPopUpButton& toLanguageBtn() const { return *languages_.to; }
    SVButton& changeLanguageBtn() const { return *languages_.swap; }

private:
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVButton> switchBtn_;
    // The pop-ups below the title, indented as the settings rows are.
    SVLanguagePopUpPair languages_;
};
