#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

// A label-like view that never takes a click, so what lies behind it does.
class PassThroughView : public View {
public:
    using View::View;
    View* hitTest(Point) override { return nullptr; }
};

class HitTest : public UiTest {
protected:
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 300, 200});
    std::shared_ptr<View> back = std::make_shared<View>(Rect{10, 10, 100, 100});
    std::shared_ptr<View> front = std::make_shared<View>(Rect{50, 50, 100, 100});
    void SetUp() override {
        root->addSubview(back);
        root->addSubview(front);
    }
};

struct HitCase {
    const char* name;
    Point point;
    bool hideFront;
    double frontAlpha;
    const char* expected;
};

const HitCase kHits[] = {
    {"front sibling wins where they overlap", {60, 60}, false, 1, "front"},
    {"back sibling alone", {20, 20}, false, 1, "back"},
    {"hidden front lets the back take it", {60, 60}, true, 1, "back"},
    {"transparent front still takes it", {60, 60}, false, 0, "front"},
    {"outside both is the root", {250, 20}, false, 1, "root"},
    {"outside the root is nothing", {350, 20}, false, 1, "none"},
};

class HitCases : public HitTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitCases, FindsTheFrontmostVisibleView) {
    const HitCase& c = GetParam();
    front->setHidden(c.hideFront);
    front->setAlphaValue(c.frontAlpha);
    View* hit = root->hitTest(c.point);
    const std::string name = hit == front.get()  ? "front"
                             : hit == back.get() ? "back"
                             : hit == root.get() ? "root"
                                                 : "none";
    EXPECT_EQ(name, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Overlap, HitCases, ::testing::ValuesIn(kHits));

TEST_F(HitTest, HiddenAncestorHidesItsSubviews) {
    auto child = std::make_shared<View>(Rect{0, 0, 20, 20});
    front->addSubview(child);
    EXPECT_EQ(root->hitTest({55, 55}), child.get());
    front->setHidden(true);
    EXPECT_EQ(root->hitTest({55, 55}), back.get());
}

TEST_F(HitTest, FlippedParentMeasuresFromItsTop) {
    auto flipped = std::make_shared<View>(Rect{0, 0, 300, 200});
    flipped->setFlipped(true);
    auto top = std::make_shared<View>(Rect{0, 0, 300, 20});
    flipped->addSubview(top);
    EXPECT_EQ(flipped->hitTest({10, 190}), top.get()) << "y 190 in the unflipped superview is near the top";
    EXPECT_EQ(flipped->hitTest({10, 10}), flipped.get());
}

TEST_F(HitTest, AViewThatPassesClicksLetsTheButtonBehindTakeThem) {
    auto w = window({0, 0, 300, 200}, Window::Titled);
    auto button = recording({10, 10, 100, 40}, "button");
    auto label = std::make_shared<PassThroughView>(Rect{10, 10, 100, 40});
    w->contentView()->addSubview(button);
    w->contentView()->addSubview(label);
    w->makeKeyAndOrderFront();

    ui.click({50, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"button down", "button up"}));
}

} // namespace
} // namespace ui::testing
