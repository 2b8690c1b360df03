// What the sign-in, register and reset-password panels share: their back button, their form fields and
// check box, and the slides that lay a panel over another from the right and take it away again.
#pragma once

#include "account/SVInputView.h"
#include "core/net/SVHttpResult.h"
#include "shell/widgets/SVButton.h"

#include <memory>

namespace svaccount {
constexpr double kBackLeft = 25;
constexpr double kBackTop = 20;
constexpr ui::Size kBackSize{60, 40};
constexpr double kBackFont = 12;
constexpr double kFieldLeft = 160;
constexpr double kFieldTop = 150;
constexpr ui::Size kFieldSize{330, 35};
constexpr double kFieldGap = 30;
constexpr double kBoxInset = 5;
constexpr double kBoxGap = 30;
constexpr ui::Size kBoxSize{16, 16};
constexpr ui::Size kActionSize{85, 31};
constexpr double kActionFont = 14;
constexpr double kActionRadius = 4;
// Where a panel slides to on its way out, whatever the width of what it covers.
constexpr double kSlideOutX = 1000;

// The "< 返回" button at the panel's top left; its title is the panel's configTitle's to set.
std::shared_ptr<SVButton> addBackButton(ui::View& panel);
// "< " and the text of "返回".
std::string backTitle();
// A form field of `type`: the first one at its place in the panel, any other under `above` with its left,
// right and height.
std::shared_ptr<SVInputView> addInputView(ui::View& panel, unsigned type, const ui::View* above);
// The placeholder on the text field that shows at first: the password field of a secure input, else the
// plain one.
void setPlaceholder(SVInputView& input, const char* key);
// A check box 16 x 16 under `field`, slightly indented; its action is the owner's.
std::shared_ptr<SVButton> addCheckBox(ui::View& panel, const ui::View& field);
// Turns the box (and any caption that moves with it) on or off and shows the matching picture.
void setChecked(SVButton& box, bool on);
// The teal action button with a white title, 85 x 31 with rounded corners; constraints are the owner's.
std::shared_ptr<SVButton> addActionButton(ui::View& panel);

// The error alert of a failed request: the looked-up message over the failure's domain (the server's
// message, the text of "系统错误" for an empty reply, else the transport's error).
void showFailure(const char* message, const SVHttpResult& result);

// Lays `panel` over the whole of `host` from its right edge: it starts just right of the visible area and
// slides to cover it over 0.35 s.
void slideIn(ui::View& host, const std::shared_ptr<ui::View>& panel);
// Slides the panel away to the right and removes it from its superview once the slide has ended (unless
// it went away meanwhile).
void slideOut(ui::View& panel);
} // namespace svaccount
