// The self-sizing text panel: the text block's measured height and the panel's grow-then-scroll rule.
#include "shell/SVWordView.h"

#include "General/QZKit/QZMake.h"
#include "PopupTestBed.h"
#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct PanelBed {
    platform::TestContext context;
    ui::headless::UiDriver ui;
    std::shared_ptr<SVWordView> panel = SVWordView::create({0, 0, 316, 100});
};

double measuredTextH(const std::string& text, double width) {
    ui::ParagraphStyle style;
    style.lineSpacing = SVTextView::kLineSpacing;
    return std::ceil(textHeightWithWidth(text, ui::Font::systemFont(14), style, width)) + 30;
}

using shelltest::repeated;

TEST(SVWordView, GrowsWithItsTextUpTo200PointsThenScrolls) {
    for (int characters : {1, 30, 60, 120, 400}) {
        PanelBed bed;
        const std::string text = repeated("语", characters);
        bed.panel->setStringValue(text);
        const double h = measuredTextH(text, 300);
        EXPECT_EQ(bed.panel->textView().textH(), h) << characters;
        EXPECT_EQ(bed.panel->scrollViewHeight(), std::min(h, 200.0)) << characters;
        EXPECT_EQ(bed.panel->viewHeight(), std::min(h, 200.0) + 50) << characters;
        EXPECT_EQ(bed.panel->contentView().frame(), (ui::Rect{0, 0, 296, h})) << characters;
    }
}

TEST(SVWordView, ChineseWrapsBetweenAnyTwoCharactersAtTheMeasuringWidth) {
    PanelBed bed;
    const std::string text = repeated("中文没有空格", 20);
    bed.panel->setStringValue(std::string("中"));
    const double oneLine = bed.panel->textView().textH();
    bed.panel->setStringValue(text);
    EXPECT_GT(bed.panel->textView().textH(), oneLine);

    SVTextView wide;
    wide.setMaxWidth(856);
    wide.setString(text);
    EXPECT_LT(wide.textH(), bed.panel->textView().textH());
    EXPECT_EQ(wide.textH(), measuredTextH(text, 856));
}

TEST(SVWordView, NullChangesNothingAndAnEmptyTextKeepsTheHeights) {
    PanelBed bed;
    EXPECT_EQ(bed.panel->viewHeight(), 0);
    bed.panel->setStringValue(repeated("长", 200));
    const double height = bed.panel->viewHeight();
    bed.panel->setStringValue(std::nullopt);
    EXPECT_EQ(bed.panel->stringValue(), repeated("长", 200));
    bed.panel->setStringValue(std::string());
    EXPECT_EQ(bed.panel->stringValue(), "");
    EXPECT_EQ(bed.panel->viewHeight(), height);
    EXPECT_EQ(bed.panel->scrollViewHeight(), 200);
    bed.panel->setStringValue(std::string("短"));
    EXPECT_LT(bed.panel->viewHeight(), height);
}

TEST(SVWordView, ALongTextShowsItsNewestLines) {
    PanelBed bed;
    bed.panel->setStringValue(repeated("新", 400));
    bed.panel->layoutSubtreeIfNeeded();
    // The document is not flipped: its origin, where the last lines lie, is in view.
    EXPECT_EQ(bed.panel->scrollView().documentVisibleRect().minY(), 0);
    EXPECT_FALSE(bed.panel->scrollView().hasVerticalScroller());
    EXPECT_EQ(bed.panel->layer().cornerRadius(), 8);
}

} // namespace
