// Pointer colours as the settings store keeps them: our own text "r g b a", each component from 0 to 1.
#pragma once

#include "platform/ui/Color.h"

#include <optional>
#include <string>

namespace pointer {

std::string archivedColorText(const ui::Color& color);
// None unless the text holds exactly four numbers from 0 to 1.
std::optional<ui::Color> unarchivedColor(const std::string& text);

} // namespace pointer
