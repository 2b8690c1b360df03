// Text metrics from Qt's font engine, with the same fonts the Qt graphics context draws with, so the
// sizes layouts ask for are the sizes the text takes on the screen.
#pragma once

#include "platform/ui/TextMeasurer.h"

namespace ui::qt {

class QtTextMeasurer : public TextMeasurer {
public:
    FontMetrics metrics(const Font& font) const override;
    Size measure(const std::string& text, const Font& font, double width, double lineSpacing) const override;
};

} // namespace ui::qt
