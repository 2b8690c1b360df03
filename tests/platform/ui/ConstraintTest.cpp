#include "platform/ui/UiTest.h"
#include "support/LogCapture.h"

namespace ui::testing {
namespace {

// A view with a natural size, as a label measured from its text.
class SizedView : public View {
public:
    explicit SizedView(Size natural) : natural_(natural) {}
    Size intrinsicContentSize() const override { return natural_; }

private:
    Size natural_;
};

class Constraints : public UiTest {
protected:
    std::shared_ptr<View> page = std::make_shared<View>(Rect{0, 0, 800, 600});
    std::shared_ptr<View> add(std::shared_ptr<View> v) {
        page->addSubview(v);
        return v;
    }
    // Layout space runs down from the page's top edge; frames follow the page's own direction.
    Rect expectedFrame(double left, double top, double width, double height) const {
        const double y = page->isFlipped() ? top : page->bounds().height() - top - height;
        return {left, y, width, height};
    }
};

class Stacking : public Constraints, public ::testing::WithParamInterface<bool> {};

TEST_P(Stacking, APanelStacksFortyBelowItsSibling) {
    page->setFlipped(GetParam());
    auto language = add(std::make_shared<View>());
    auto about = add(std::make_shared<View>());
    language->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page).offset(44);
        m.right().equalTo(*page);
        m.top().equalTo(*page).offset(40);
        m.height().equalTo(120);
    });
    about->make([&](ConstraintMaker& m) {
        m.left().equalTo(language->leftAnchor());
        m.right().equalTo(*page);
        m.top().equalTo(language->bottomAnchor()).offset(40);
        m.height().equalTo(200);
    });
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(language->frame(), expectedFrame(44, 40, 756, 120));
    EXPECT_EQ(about->frame(), expectedFrame(44, 200, 756, 200));
}

INSTANTIATE_TEST_SUITE_P(FlippedOrNot, Stacking, ::testing::Bool());

TEST_F(Constraints, AHeightHandleChangedLaterMovesTheViewAtTheEndOfTheTurn) {
    auto w = window({0, 0, 320, 300}, Window::Borderless);
    w->setContentView(page);
    auto panel = add(std::make_shared<View>());
    std::shared_ptr<LayoutConstraint> height;
    panel->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page).offset(2);
        m.right().equalTo(*page).offset(-2);
        m.top().equalTo(*page).offset(2);
        height = m.height().equalTo(100);
    });
    ui.settle();
    EXPECT_EQ(panel->frame().height(), 100);

    height->setConstant(180);
    EXPECT_EQ(panel->frame().height(), 100) << "layout waits for the end of the run-loop turn";
    ui.settle();
    EXPECT_EQ(panel->frame(), (Rect{2, 300 - 2 - 180, 316, 180}));
}

struct CentringCase {
    double natural;
    double expectedWidth;
};

class Centring : public Constraints, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(Centring, AtLeastWidthGrowsWithTheNaturalSize) {
    auto button = add(std::make_shared<SizedView>(Size{GetParam().natural, 17}));
    button->make([&](ConstraintMaker& m) {
        m.centerX().equalTo(*page);
        m.width().greaterThanOrEqualTo(140);
        m.top().equalTo(*page).offset(20);
        m.height().equalTo(30);
    });
    page->layoutSubtreeIfNeeded();
    const double w = GetParam().expectedWidth;
    EXPECT_EQ(button->frame(), expectedFrame(400 - w / 2, 20, w, 30));
}

INSTANTIATE_TEST_SUITE_P(NaturalSizes, Centring,
                         ::testing::Values(CentringCase{60, 140}, CentringCase{140, 140},
                                           CentringCase{230, 230}));

TEST_F(Constraints, TheIntrinsicSizeFillsInAMissingSize) {
    auto label = add(std::make_shared<SizedView>(Size{90, 17}));
    label->make([&](ConstraintMaker& m) {
        m.right().equalTo(*page).offset(-20);
        m.centerY().equalTo(*page);
    });
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(label->frame(), (Rect{690, 291.5, 90, 17}));
}

TEST_F(Constraints, AThirdConstraintOnAnAxisIsReportedAndDropped) {
    platform::LogCapture logged;
    auto v = add(std::make_shared<View>());
    auto made = v->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page);
        m.right().equalTo(*page);
        m.width().equalTo(50);
        m.top().equalTo(*page);
        m.bottom().equalTo(*page);
    });
    ASSERT_EQ(made.size(), 5u);
    EXPECT_FALSE(made[2]->isActive());
    EXPECT_TRUE(logged.contains("already settled by two constraints"));
    EXPECT_EQ(v->constraints().size(), 4u);
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(v->frame(), (Rect{0, 0, 800, 600}));
}

TEST_F(Constraints, UpdateChangesTheConstantOfTheSameConstraint) {
    auto v = add(std::make_shared<View>());
    auto made = v->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page).offset(10);
        m.width().equalTo(50);
        m.top().equalTo(*page);
        m.height().equalTo(20);
    });
    v->update([&](ConstraintMaker& m) { m.width().equalTo(75); });
    EXPECT_EQ(v->constraints().size(), 4u);
    EXPECT_EQ(made[1]->constant(), 75) << "the handle from make sees the update";
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(v->frame().width(), 75);
}

TEST_F(Constraints, RemakeReplacesEverythingAndOldHandlesGoInactive) {
    auto a = add(std::make_shared<View>());
    auto underline = add(std::make_shared<View>());
    a->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page).offset(100);
        m.top().equalTo(*page).offset(10);
        m.size().equalTo(Size{80, 24});
    });
    auto old = underline->make([&](ConstraintMaker& m) {
        m.left().equalTo(*page);
        m.top().equalTo(*page);
        m.size().equalTo(Size{10, 2});
    });
    underline->remake([&](ConstraintMaker& m) {
        m.width().equalTo(*a);
        m.centerX().equalTo(*a);
        m.top().equalTo(a->bottomAnchor()).offset(6);
        m.height().equalTo(2);
    });
    for (auto& c : old)
        EXPECT_FALSE(c->isActive());
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(underline->frame(), expectedFrame(100, 40, 80, 2));
}

TEST_F(Constraints, EdgesWithInsetsPinAllFourSides) {
    auto card = add(std::make_shared<View>());
    card->make([&](ConstraintMaker& m) { m.edges().equalTo(*page).insets({10, 20, 30, 40}); });
    page->layoutSubtreeIfNeeded();
    EXPECT_EQ(card->frame(), expectedFrame(20, 10, 740, 560));
}

} // namespace
} // namespace ui::testing
