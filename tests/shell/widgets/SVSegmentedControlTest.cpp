/*
 * Checks the segmented control's layout, colours and callback by giving it titles, changing the
 * index from code or by a click, and looking at the segments afterwards. One helper compares all
 * segments with the expected index, so a missing highlight and a leftover one both fail. The
 * indices reported by the callback gather in a list that the tests compare as a whole.
 */
#include "shell/widgets/SVSegmentedControl.h"

#include "platform/ui/UiTest.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"

namespace {

using ui::Rect;
using ui::testing::UiTest;

constexpr ui::Color kDark = svkit::rgb(60, 60, 60);

class SVSegmentedControlTest : public UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 400, 200});
        control = std::make_shared<SVSegmentedControl>(Rect{20, 20, 300, 30});
        control->setSelectBlock([this](std::int64_t index) { picked.push_back(index); });
        w->contentView()->addSubview(control);
        ui.activate();
        w->makeKeyAndOrderFront();
    }
    // Selected segments are dark with white titles, the others the other way round.
    void expectSelected(std::int64_t index) {
        EXPECT_EQ(control->selectIndex(), index);
        for (const auto& segment : control->allItemArr()) {
            // The tag holds the segment's position, which ties a button to its index.
            const bool selected = segment->tag() == index;
            EXPECT_EQ(ui.backgroundColor(*segment), selected ? kDark : ui::Color::white()) << segment->tag();
            EXPECT_EQ(segment->titleColor(), selected ? ui::Color::white() : kDark) << segment->tag();
        }
    }
    std::shared_ptr<ui::Window> w;
    std::shared_ptr<SVSegmentedControl> control;
    std::vector<std::int64_t> picked;
};

TEST_F(SVSegmentedControlTest, SegmentsTakeThirdsWithSeparatorsBetween) {
    EXPECT_EQ(control->layer().cornerRadius(), 5);
    EXPECT_EQ(control->layer().borderColor(), kDark);
    control->setTitleArr({"左", "中", "右"});
    ASSERT_EQ(control->allItemArr().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // 300 / 3 gives each segment a step of 100, of which the button fills 99: the left edges
        // are 0, 100 and 200, and the last button ends at 299.
        EXPECT_EQ(control->allItemArr()[i]->frame(), (Rect{100.0 * i, 0, 99, 30}));
        EXPECT_EQ(control->allItemArr()[i]->title(), control->titleArr()[i]);
        EXPECT_EQ(control->allItemArr()[i]->font().pointSize, 15);
    }
    ASSERT_EQ(control->separators().size(), 2u);
    EXPECT_EQ(control->separators()[1]->frame(), (Rect{200, 0, 1, 30}));
    EXPECT_EQ(control->separators()[1]->backgroundColor(), kDark);
    // Setting titles selects the first segment by itself, without a callback.
    expectSelected(0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(SVSegmentedControlTest, OnlyAClickCallsBack) {
    control->setTitleArr({"一", "二", "三"});
    control->setSelectIndex(2);
    expectSelected(2);
    EXPECT_TRUE(picked.empty());
    ui.click(*control->allItemArr()[1]);
    expectSelected(1);
    // The earlier change to 2 came from code and left no entry.
    EXPECT_EQ(picked, (std::vector<std::int64_t>{1}));
}

TEST_F(SVSegmentedControlTest, NewTitlesReplaceTheSegments) {
    control->setTitleArr({"一", "二", "三"});
    control->setTitleArr({"甲", "乙"});
    // Two segments and the one separator between them: the five views of the first set of titles
    // are gone.
    EXPECT_EQ(control->subviews().size(), 3u);
    EXPECT_EQ(control->allItemArr().size(), 2u);
    // A segment's width is a third of the control whatever the number of titles.
    EXPECT_EQ(control->allItemArr()[1]->frame(), (Rect{100, 0, 99, 30}));
    expectSelected(0);
}

} // namespace
