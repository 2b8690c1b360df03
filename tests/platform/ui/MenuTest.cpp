/*
 * Opens menus through the test's UI driver and checks what is reported, in which order and where.
 * The delegate and the item actions write into one shared log, so a single comparison covers both
 * the calls made and their sequence. The fixture supplies three items whose tags equal their
 * starting indexes. Other tests cover screen placement, moving items between menus and a menu that
 * no shared pointer owns.
 */
#include "platform/ui/Menu.h"

#include "UiTest.h"

namespace ui::testing {
namespace {

class Watcher : public Menu::Delegate {
public:
    // Only a reference is kept, so the vector must outlive the watcher.
    explicit Watcher(std::vector<std::string>& log) : log_(log) {}
    void menuWillOpen(Menu&) override { log_.push_back("open"); }
    void menuDidClose(Menu&) override { log_.push_back("close"); }

private:
    std::vector<std::string>& log_;
};

class MenuTest : public UiTest {
protected:
    void SetUp() override {
        menu->setDelegate(&watcher);
        for (int i = 0; i < 3; ++i) {
            // The tag is read when the item is picked, not when the handler is made, so setting it
            // after this call is early enough.
            auto& item = menu->addItem("item " + std::to_string(i), [this](MenuItem& m) {
                log.push_back("picked " + std::to_string(m.tag()));
            });
            item.setTag(i);
        }
    }
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    Watcher watcher{log};
};

// An empty title means that the menu is dismissed without a pick.
struct PickCase {
    std::string name;
    std::string title;
    bool alreadyOn;
    std::vector<std::string> log;
};

class MenuPick : public MenuTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(MenuPick, CallsBackAfterClosingEvenForTheChosenItem) {
    const PickCase& c = GetParam();
    // Item 1 may already be on, and picking it must still call back: choosing the current item is
    // not filtered out.
    menu->itemAtIndex(1)->setState(c.alreadyOn ? StateValue::On : StateValue::Off);
    menu->popUp({10, 500});
    EXPECT_TRUE(menu->isOpen());
    if (c.title.empty())
        ui.dismissMenu();
    else
        EXPECT_TRUE(ui.pick(c.title));
    EXPECT_FALSE(menu->isOpen());
    // The pick comes after "close", so an action runs with its menu already closed.
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Picks, MenuPick,
    ::testing::Values(PickCase{"a new item", "item 2", false, {"open", "close", "picked 2"}},
                      PickCase{"the chosen item", "item 1", true, {"open", "close", "picked 1"}},
                      PickCase{"dismissed", "", true, {"open", "close"}}),
    caseName);

TEST_F(MenuTest, DisabledItemsAndSeparatorsSendNothing) {
    menu->itemAtIndex(0)->setEnabled(false);
    menu->addItem(MenuItem::separatorItem());
    menu->popUp({0, 0});
    // The pick itself succeeds and closes the menu, but the disabled item's action never reaches
    // the log.
    EXPECT_TRUE(ui.pick("item 0"));
    EXPECT_EQ(log, (std::vector<std::string>{"open", "close"}));
    // The separator was added after items 0 to 2, which puts it at index 3.
    EXPECT_FALSE(menu->itemAtIndex(3)->isEnabled());
}

TEST_F(MenuTest, PopsUpAtAPointOfAViewInScreenCoordinates) {
    auto w = window({100, 200, 300, 100});
    auto flipped = std::make_shared<View>(Rect{10, 10, 120, 30});
    flipped->setFlipped(true);
    w->contentView()->addSubview(flipped);
    w->makeKeyAndOrderFront();
    menu->setMinimumWidth(flipped->frame().width());
    // 5 points below the view's lower-left corner, in its top-down coordinates.
    menu->popUpMenuPositioningItem(nullptr, {0, 30 + 5}, flipped.get());
    // The view's lower-left corner is at (100 + 10, 200 + 10) on the screen. Five points further
    // down, where screen y is smaller, gives (110, 205).
    EXPECT_EQ(ui.menus().openedAt(), (Point{110, 205}));
    EXPECT_EQ(ui.openMenu(), menu.get());
    EXPECT_EQ(ui.openMenu()->minimumWidth(), 120);
}

TEST_F(MenuTest, ItemsMoveBetweenMenusAndAreFoundByTagAndTitle) {
    auto other = std::make_shared<Menu>();
    auto item = menu->items()[0];
    // Adding the item to a second menu takes it out of the first. What was at index 2 there moves
    // to index 1, and looking up the moved item gives -1.
    other->addItem(item);
    EXPECT_EQ(menu->numberOfItems(), 2u);
    EXPECT_EQ(item->menu(), other.get());
    EXPECT_EQ(menu->itemWithTag(2)->title(), "item 2");
    EXPECT_EQ(menu->indexOfItem(*menu->itemWithTitle("item 2")), 1);
    EXPECT_EQ(menu->indexOfItem(*item), -1);
    menu->removeAllItems();
    // An index past the end gives null, here even index 0 because the menu is empty.
    EXPECT_EQ(menu->itemAtIndex(0), nullptr);
}

TEST_F(MenuTest, AMenuWithoutAnOwnerDoesNotPopUp) {
    // A menu on the stack has no shared pointer holding it, and popUp then leaves it closed. The
    // fixture's menu is made with make_shared for this reason.
    Menu loose;
    loose.popUp({0, 0});
    EXPECT_FALSE(loose.isOpen());
    EXPECT_EQ(ui.openMenu(), nullptr);
}

} // namespace
} // namespace ui::testing
