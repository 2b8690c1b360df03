// The look the account panels share: their dark background, the bold weight of their headings and the
// light grey of secondary texts on dark ground.
#pragma once

#include "shell/widgets/SVKitColors.h"

namespace svaccount {
// AppKit's weight scale: -0.4 light, 0 regular, 0.23 medium, 0.4 bold.
constexpr double kBold = 0.4;
constexpr double kLight = -0.4;
constexpr double kMedium = 0.23;
constexpr ui::Color kPanelBackground = svkit::rgb(34, 34, 36);
constexpr ui::Color kLightText = svkit::rgb(204, 204, 204);
constexpr ui::Color kClear{0, 0, 0, 0};
constexpr ui::Color kBlack{0, 0, 0, 1};
} // namespace svaccount

#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>
#include <string>

namespace svaccount {
// A flat button with a title of the given size and colour, its layer filled and rounded as given; the
// owner adds it, constrains it and sets its action.
std::shared_ptr<SVButton> makeButton(double fontSize, ui::Color title,
                                     std::optional<ui::Color> background = {}, double cornerRadius = 0);
// A one-line label of the system font at the given size and weight.
std::shared_ptr<SVLabel> makeLabel(double fontSize, ui::Color text, double weight = 0);
// The thin grey line under a form field, wider than the field and starting at its left edge; kept in no
// property by the forms.
constexpr double kUnderlineWidth = 220;
void addUnderline(ui::View& form, const ui::View& field);
// The UI text for `key` in the selected language.
std::string text(const char* key);
} // namespace svaccount
