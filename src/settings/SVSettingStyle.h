// What the settings panels share: the title and row labels, the on/off image switch and the sizes they
// are laid out with.
#pragma once

#include "platform/ui/ShortcutRecorder.h"
#include "platform/ui/Size.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>
#include <string>

namespace ui {
class View;
}

namespace svsetting {

constexpr double kTitleFont = 20;
constexpr double kTitleHeight = 27;
constexpr double kRowFont = 16;
constexpr double kRowHeight = 22;
// Row labels start 8 right of the title's left edge, the first 30 below the title, one every 52.
constexpr double kRowIndent = 8;
constexpr double kRowTop = 30;
constexpr double kRowPitch = 52;
// Switches sit 84 right of the title's right edge.
constexpr double kSwitchLeft = 84;
constexpr ui::Size kSwitchSize{39, 29};
constexpr ui::Size kPopUpSize{222, 34};
constexpr const char* kSwitchOnImage = "2_switch_on_icon";
constexpr const char* kSwitchOffImage = "2_switch_off_icon";
// The radio pictures are drawn at twice a radio's 24 pt; the button shows them scaled to fit.
constexpr const char* kRadioOnImage = "6_radio_sel";
constexpr const char* kRadioOffImage = "6_radio_nor";

// The text for `key` in the UI language.
std::string text(const char* key);
// A left-aligned label of the system font at `fontSize` in the settings' text colour.
std::shared_ptr<SVLabel> makeLabel(double fontSize);
// The title at the panel's top-left corner, 27 high and as wide as its text.
std::shared_ptr<SVLabel> addTitleLabel(ui::View& panel);
// A row label of the panel, `top` below the bottom of `above` and indented from the title.
std::shared_ptr<SVLabel> addRowLabel(ui::View& panel, const ui::View& title, const ui::View& above,
                                     double top);
// An off switch without a title, 84 right of the title and vertically centred on `row`; the owner sets its
// action.
std::shared_ptr<SVButton> addSwitch(ui::View& panel, const ui::View& title, const ui::View& row);
// A shortcut recorder of the defaults key `defaultsKey` in a light-bordered box on `panel`, the box
// as large as a pop-up, the recorder filling it but for 20 at the right; the owner places the box.
struct ShortcutBox {
    std::shared_ptr<ui::View> box;
    std::shared_ptr<ui::ShortcutRecorder> recorder;
};
ShortcutBox addShortcutBox(ui::View& panel, const char* defaultsKey);
// After a click flipped it: keeps an on switch on and turns any other state off, shows the picture of
// that state and answers whether it is on.
bool settleSwitch(ui::Button& button);

} // namespace svsetting
