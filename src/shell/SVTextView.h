// A block of read-only text wrapped between any two characters that measures itself: `textH` is the
// height the text needs at `maxWidth` with 10 pt between lines, plus 30 pt of margin.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>

class SVTextView : public ui::View {
public:
    static constexpr double kLineSpacing = 10;
    static constexpr double kMargin = 30;
    static constexpr double kFontSize = 14;
    static constexpr double kDefaultMaxWidth = 300;

    explicit SVTextView(ui::Rect frame = {});

    // Stores, measures and shows the text; `textH` follows.
    void setString(const std::string& text);
    const std::string& string() const { return string_; }
    double textH() const { return textH_; }
    double maxWidth() const { return maxWidth_; }
    // The width later texts are measured at.
    void setMaxWidth(double width) { maxWidth_ = width; }
    void setTextColor(ui::Color color) { textField().setTextColor(color); }

    // The inner field that draws the text, made on first use.
    ui::TextField& textField();

private:
    std::string string_;
    double textH_ = 0;
    double maxWidth_ = kDefaultMaxWidth;
    std::shared_ptr<ui::TextField> textField_;
};
