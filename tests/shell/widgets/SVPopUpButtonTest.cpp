/*
 * Exercises the pop-up button both as a user and as calling code would. Each test starts from one
 * button, 160 points wide, in a key window, then clicks, picks or hovers through the UI harness
 * and reads back the label, the tick, the arrow image and the menu. Picks made in the menu reach a
 * list through the select callback, while index changes made from code must leave that list alone.
 * Frames are read once the harness has settled.
 */
#include "shell/widgets/SVPopUpButton.h"

#include "core/SVToolManager.h"
#include "platform/ui/UiTest.h"

namespace {

using ui::Rect;

class SVPopUpButtonTest : public ui::testing::UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 400, 300});
        popUp = std::make_shared<SVPopUpButton>(Rect{40, 200, 160, 30});
        // The callback writes into the fixture, so a test that expects silence can check that the
        // list stayed empty.
        popUp->setSelectBlock([this](std::int64_t index) { picks.push_back(index); });
        w->contentView()->addSubview(popUp);
        ui.activate();
        w->makeKeyAndOrderFront();
    }
    // Collects every ticked title, not just the first, so a tick left behind on an earlier item
    // shows up as a second entry.
    std::vector<std::string> ticked() const {
        std::vector<std::string> out;
        for (const auto& item : popUp->myMenu()->items())
            if (item->state() == ui::StateValue::On) out.push_back(item->title());
        return out;
    }
    std::shared_ptr<ui::Window> w;
    std::shared_ptr<SVPopUpButton> popUp;
    std::vector<std::int64_t> picks;
};

TEST_F(SVPopUpButtonTest, TheMenuOpensFiveBelowTheLowerLeftCornerAtLeastAsWideAsTheButton) {
    popUp->setItemsArr({"中文", "English"});
    EXPECT_EQ(ui.imageName(*popUp->imageView()), "1_popUpBtn_down");
    ui.click(*popUp);
    ui::Menu* menu = ui.openMenu();
    ASSERT_EQ(menu, popUp->myMenu().get());
    EXPECT_EQ(menu->minimumWidth(), 160);
    // The button's lower-left corner is at screen (140, 300).
    EXPECT_EQ(ui.menus().openedAt(), (ui::Point{140, 295}));
    EXPECT_EQ(ui.imageName(*popUp->imageView()), "1_popUpBtn_up");

    ui.dismissMenu();
    EXPECT_EQ(ui.imageName(*popUp->imageView()), "1_popUpBtn_down");
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(popUp->titleLabel()->stringValue(), "中文");
}

TEST_F(SVPopUpButtonTest, APickCallsBackAlsoForTheTickedTitleButCodeNever) {
    popUp->setItemsArr({"百度", "Google", "Yahoo! JAPAN"});
    popUp->setSelectIndex(2);
    EXPECT_EQ(popUp->titleLabel()->stringValue(), "Yahoo! JAPAN");
    EXPECT_EQ(ticked(), std::vector<std::string>{"Yahoo! JAPAN"});
    EXPECT_TRUE(picks.empty());

    ui.click(*popUp);
    ASSERT_TRUE(ui.pick("Google"));
    // Google is already ticked here, and picking it again must still call back: the list ends up
    // holding index 1 twice.
    ui.click(*popUp);
    ASSERT_TRUE(ui.pick("Google"));
    EXPECT_EQ(picks, (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(popUp->selectIndex(), 1);
    EXPECT_EQ(ticked(), std::vector<std::string>{"Google"});
    EXPECT_EQ(ui.imageName(*popUp->imageView()), "1_popUpBtn_down");
}

TEST_F(SVPopUpButtonTest, NewTitlesKeepTheIndexAndAnIndexWithoutAnItemKeepsTheText) {
    popUp->setItemsArr({"a", "b", "c"});
    popUp->setSelectIndex(1);
    // Index 1 outlives the change of titles, so the label and the tick go from "b" to "y".
    popUp->setItemsArr({"x", "y"});
    EXPECT_EQ(popUp->titleLabel()->stringValue(), "y");
    EXPECT_EQ(ticked(), std::vector<std::string>{"y"});

    // With no item at index 1 the label has nothing to take and keeps "y".
    popUp->setItemsArr({});
    EXPECT_EQ(popUp->titleLabel()->stringValue(), "y");
    popUp->setItemsArr({"x", "y"});
    // Two titles have the indices 0 and 1. Index 5 matches neither, so the tick goes while the
    // text stays.
    popUp->setSelectIndex(5);
    EXPECT_EQ(popUp->titleLabel()->stringValue(), "y");
    EXPECT_TRUE(ticked().empty());
    popUp->setSelectIndex(-1);
    EXPECT_TRUE(ticked().empty());
    EXPECT_TRUE(picks.empty());
}

TEST_F(SVPopUpButtonTest, TheArrowSitsAtTheRightEdgeOrFollowsTheTitle) {
    popUp->setItemsArr({"短", "a much longer title"});
    ui.settle();
    const ui::Image arrow = ui::Image::named("1_popUpBtn_down");
    ASSERT_FALSE(arrow.isEmpty());
    EXPECT_EQ(popUp->imageView()->frame().maxX(), 160);
    EXPECT_EQ(popUp->imageView()->frame().size, arrow.size());
    EXPECT_EQ(popUp->titleLabel()->frame().x(), 14);
    // The label runs from 14 to the arrow's left edge, so a long title cannot run under the arrow.
    EXPECT_EQ(popUp->titleLabel()->frame().maxX(), 160 - arrow.size().width);

    popUp->setTextAlignment(ui::TextAlignment::Center);
    popUp->setImageAlignment(1);
    ui.settle();
    auto arrowLeftFor = [&](const std::string& title) {
        // The centred title ends at the button's middle, 80, plus half the text width, and the
        // arrow follows 5 further on. A title 40 wide would put it at 80 + 20 + 5 = 105.
        return 80 + SVToolManager::textWidth(title, 30, ui::Font::systemFont(12)) / 2 + 5;
    };
    EXPECT_DOUBLE_EQ(popUp->imageView()->frame().x(), arrowLeftFor("短"));
    EXPECT_EQ(popUp->titleLabel()->frame().width(), 160 - 28);
    const double shortLeft = popUp->imageView()->frame().x();
    popUp->setSelectIndex(1);
    ui.settle();
    EXPECT_DOUBLE_EQ(popUp->imageView()->frame().x(), arrowLeftFor("a much longer title"));
    EXPECT_GT(popUp->imageView()->frame().x(), shortLeft);

    // Another alignment is kept and moves nothing.
    popUp->setImageAlignment(7);
    ui.settle();
    EXPECT_EQ(popUp->imageAlignment(), 7u);
    EXPECT_DOUBLE_EQ(popUp->imageView()->frame().x(), arrowLeftFor("a much longer title"));
}

TEST_F(SVPopUpButtonTest, HoverShowsThePointingHandInTheKeyWindow) {
    ui.hover(ui.center(*popUp));
    EXPECT_EQ(ui.cursor(), ui::Cursor::PointingHand);
    ui.hover({450, 150});
    EXPECT_EQ(ui.cursor(), ui::Cursor::Arrow);
}

TEST_F(SVPopUpButtonTest, AButtonGoneWhileItsMenuIsOpenHearsNothing) {
    popUp->setItemsArr({"one"});
    ui.click(*popUp);
    ASSERT_NE(ui.openMenu(), nullptr);
    // The view tree and the fixture both hold the button. Both references have to go before it can
    // be destroyed under its open menu.
    popUp->removeFromSuperview();
    popUp.reset();
    EXPECT_FALSE(ui.pick("one"));
    EXPECT_TRUE(picks.empty());
}

} // namespace
