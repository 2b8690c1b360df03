/*
 * Clicks a status item in a headless status bar and checks whether it sends its action or opens
 * its menu. The bar's own record shows that changes to the button reach it and that a released
 * item disappears. The rest concerns popovers, first shown from the item near the screen's edge
 * and then placed by a pure calculation over a table of anchors and edges.
 */
#include "platform/ui/StatusItem.h"

#include "UiTest.h"
#include "platform/ui/Popover.h"

namespace ui::testing {
namespace {

class StatusItemTest : public UiTest {
protected:
    void SetUp() override {
        item = StatusItem::make();
        item->button().setImage(Image("Icon", {22, 22}));
        item->button().setToolTip("Quendrix");
        item->button().setAction([this](Control&) { ++actions; });
    }
    std::shared_ptr<StatusItem> item;
    int actions = 0;
};

TEST_F(StatusItemTest, AClickWithoutAMenuSendsTheAction) {
    ui.click(*item);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ui.openMenu(), nullptr);
}

TEST_F(StatusItemTest, AClickWithAMenuOpensItBelowTheIcon) {
    auto menu = std::make_shared<Menu>();
    menu->addItem("open", {});
    // Once a menu is set, a click opens it in place of the action, so the counter stays at 0.
    item->setMenu(menu);
    ui.click(*item);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(ui.openMenu(), menu.get());
    const Rect icon = headless::HeadlessStatusBar::kFirstIcon;
    // Screen y grows upwards, so minY is the icon's lower edge and the menu hangs from its
    // lower-left corner.
    EXPECT_EQ(ui.menus().openedAt(), (Point{icon.minX(), icon.minY()}));
}

TEST_F(StatusItemTest, TheBarMirrorsChangesAndForgetsTheItem) {
    const int before = ui.statusBar().changes();
    item->button().setImage(Image("Icon_Dis", {22, 22}));
    // Only growth is checked, which leaves open how many notifications one change causes.
    EXPECT_GT(ui.statusBar().changes(), before);
    EXPECT_EQ(ui.imageName(item->button()), "Icon_Dis");
    EXPECT_EQ(item->button().toolTip(), "Quendrix");
    // The fixture holds the only owning pointer. The bar must not keep the item alive, and its
    // list is empty once the pointer is gone.
    item.reset();
    EXPECT_TRUE(ui.statusBar().items().empty());
}

TEST_F(StatusItemTest, APopoverOpensBelowTheIconInsideTheScreen) {
    Popover popover;
    auto controller = std::make_shared<ViewController>();
    // The popover takes its size from this view, as the frame check below shows.
    controller->setView(std::make_shared<View>(Rect{0, 0, 240, 150}));
    popover.setContentViewController(controller);
    ui.activate();
    // The empty rectangle stands for the whole button, so the popover is placed against the icon
    // itself.
    popover.showRelativeToRect({}, item->button(), Popover::Edge::MinY);
    // Asserted because the lines below go through the popover's window.
    ASSERT_TRUE(popover.isShown());
    const Rect icon = headless::HeadlessStatusBar::kFirstIcon;
    const Rect frame = popover.window()->frame();
    EXPECT_EQ(frame.size, (Size{240, 150}));
    EXPECT_EQ(frame.maxY(), icon.minY() - Popover::kGap);
    // Centred under the icon, it would leave the screen's right edge at 1440.
    EXPECT_EQ(frame.maxX(), 1440);
    EXPECT_EQ(ui.keyWindow(), popover.window());
    popover.close();
    EXPECT_FALSE(popover.isShown());
}

struct PlaceCase {
    std::string name;
    Popover::Edge edge;
    Rect anchor;
    Rect expected;
};

class PopoverPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PopoverPlace, OpensOnThePreferredEdgeOrTheOppositeOne) {
    const PlaceCase& c = GetParam();
    // The figures keep a gap of 6 points. Below an anchor at y 400, a 50-point-high popover starts
    // at 400 - 6 - 50 = 344. With the anchor at y 10 that would be -46, off the screen, so it goes
    // above at 10 + 20 + 6 = 36. Left of an anchor at x 0 there is no room either, and it opens on
    // the right at 10 + 6 = 16.
    EXPECT_EQ(Popover::place({100, 50}, c.anchor, c.edge, {0, 0, 1000, 800}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PopoverPlace,
    ::testing::Values(
        PlaceCase{"below", Popover::Edge::MinY, {450, 400, 100, 20}, {450, 344, 100, 50}},
        PlaceCase{"above", Popover::Edge::MaxY, {450, 400, 100, 20}, {450, 426, 100, 50}},
        PlaceCase{"right", Popover::Edge::MaxX, {450, 400, 100, 20}, {556, 385, 100, 50}},
        PlaceCase{"below flips up", Popover::Edge::MinY, {450, 10, 100, 20}, {450, 36, 100, 50}},
        PlaceCase{"left kept inside", Popover::Edge::MinX, {0, 400, 10, 20}, {16, 385, 100, 50}}),
    caseName);

} // namespace
} // namespace ui::testing
