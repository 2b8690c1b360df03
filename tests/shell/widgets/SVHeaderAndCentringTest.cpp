// The two drawing helpers no page uses yet: the dark header cell and the field that centres itself.
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiTest.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTableHeaderCell.h"
#include "shell/widgets/SVTextFiledCenter.h"

#include <cmath>

namespace {

using Kind = ui::headless::RecordingGraphicsContext::Kind;
using ui::Rect;
using ui::testing::UiTest;

class SVHeaderAndCentringTest : public UiTest {};

TEST_F(SVHeaderAndCentringTest, TheHeaderCellFillsDarkAndPutsItsWhiteTitle7PointsDown) {
    SVTableHeaderCell cell("名称");
    cell.setTitle("名称");
    ui::headless::RecordingGraphicsContext g;
    // A header view 100 x 40 at the window's bottom-left, flipped like every header.
    g.setCoordinateSpace({Rect{0, 0, 100, 40}, {0, 0}, true});
    cell.drawWithFrame(g, {10, 0, 80, 30});

    const auto fills = g.operations(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].area, (Rect{10, 10, 80, 30}));
    EXPECT_EQ(fills[0].color, svkit::rgb(60, 60, 60));
    const auto texts = g.operations(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].name, "名称");
    EXPECT_EQ(texts[0].color, ui::Color::white());
    // The band: 4 down for the interior, 3 more for the inset, 24 high (30 less both insets).
    EXPECT_EQ(texts[0].area.maxY(), 40 - 7);
    EXPECT_EQ(texts[0].area.minY(), 40 - 31);
    EXPECT_EQ(SVTableHeaderCell::adjustedFrameToVerticallyCenterText({0, 0, 50, 20}), (Rect{0, 3, 50, 14}));
}

TEST_F(SVHeaderAndCentringTest, TheCentringFieldMovesToTheMiddleAtLayoutAndStaysThere) {
    auto w = window({100, 100, 300, 200});
    auto field = std::make_shared<SVTextFiledCenter>(Rect{20, 20, 200, 60});
    field->setStringValue("居中");
    w->contentView()->addSubview(field);
    w->makeKeyAndOrderFront();
    context.loop.advance(0);

    const double line = context.service<ui::TextMeasurer>()
                            .measure("居中", field->font(), field->textRect(field->bounds()).width(), 0)
                            .height;
    const double height = std::ceil(line + 4);
    EXPECT_EQ(field->frame(), (Rect{20, 20 + std::floor((60 - height) / 2), 200, height}));

    // Drawn again and again, the field stays where it is and asks for no further drawing.
    const Rect settled = field->frame();
    const int displays = ui.server().displays();
    for (int i = 0; i < 3; ++i) {
        const auto texts = ui.render(*w).operations(Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
    }
    context.loop.advance(0);
    EXPECT_EQ(field->frame(), settled);
    EXPECT_EQ(ui.server().displays(), displays);
}

} // namespace
