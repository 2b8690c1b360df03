// Building and re-styling attributed text with a font and a foreground colour: over the whole text, over a
// range, or over every case-insensitive match of a regular expression.
#pragma once

#include "platform/ui/AttributedString.h"

#include <optional>
#include <string>

// Nothing when the text is empty or the font or the colour is missing.
std::optional<ui::AttributedString> qz_attributedStringWithString(const std::string& text,
                                                                  const std::optional<ui::Font>& font,
                                                                  const std::optional<ui::Color>& color);
// As above, but where that gives nothing the text comes back unstyled, so no text is lost.
ui::AttributedString qz_mutableAttributedStringWithString(const std::string& text,
                                                          const std::optional<ui::Font>& font,
                                                          const std::optional<ui::Color>& color);

// Each of font and colour is applied when given and left alone when not.
void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color);
// A range reaching past the text is logged and changes nothing.
void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color, ui::AttributedString::Range range);
// A pattern that does not compile is logged and changes nothing.
void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color, const std::string& pattern);
