#include "platform/input/ShortcutBinder.h"

#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutValidator.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
namespace key = mackey;
namespace flag = macflag;

struct BinderBed {
    TestContext context;
    FakeGlobalHotKeys& hotKeys = context.setService<GlobalHotKeys>(std::make_unique<FakeGlobalHotKeys>());
    ShortcutBinder& binder = ShortcutBinder::sharedBinder();
    int first = 0;
    int second = 0;

    BinderBed() { binder.registerDefaultShortcuts({{"EscShortcutKey", Shortcut{key::Escape, 0}.toJson()}}); }
};

TEST(ShortcutBinder, BindingAKeyAgainGrabsOnceAndTheLastOwnerWins) {
    BinderBed bed;
    bed.binder.bindShortcutWithDefaultsKey("EscShortcutKey", [&] { ++bed.first; });
    bed.binder.bindShortcutWithDefaultsKey("EscShortcutKey", [&] { ++bed.second; });
    EXPECT_EQ(bed.hotKeys.count(), 1u);
    EXPECT_TRUE(bed.hotKeys.press(key::Escape, 0));
    EXPECT_EQ(bed.first, 0);
    EXPECT_EQ(bed.second, 1);
}

TEST(ShortcutBinder, EitherSidesBreakRemovesTheBindingAndItsChord) {
    BinderBed bed;
    bed.binder.bindShortcutWithDefaultsKey("EscShortcutKey", [&] { ++bed.first; });
    bed.binder.breakBindingWithDefaultsKey("EscShortcutKey");
    bed.binder.breakBindingWithDefaultsKey("EscShortcutKey");
    EXPECT_FALSE(bed.binder.isBound("EscShortcutKey"));
    EXPECT_EQ(bed.hotKeys.count(), 0u);
    EXPECT_FALSE(bed.hotKeys.press(key::Escape, 0));
}

TEST(ShortcutBinder, AStoredChordBeatsTheDefaultAndAStoredChangeRebinds) {
    BinderBed bed;
    bed.context.defaults.setObject("EscShortcutKey", Shortcut{key::Q, flag::Control}.toJson());
    bed.binder.bindShortcutWithDefaultsKey("EscShortcutKey", [&] { ++bed.first; });
    EXPECT_FALSE(bed.hotKeys.press(key::Escape, 0));
    EXPECT_TRUE(bed.hotKeys.press(key::Q, flag::Control));

    // The old chord is given up before the new one is asked for; removing the stored one brings the default.
    bed.binder.storeShortcut("EscShortcutKey", Shortcut{key::W, flag::Control});
    EXPECT_EQ(bed.hotKeys.count(), 1u);
    EXPECT_TRUE(bed.hotKeys.press(key::W, flag::Control));
    bed.binder.storeShortcut("EscShortcutKey", std::nullopt);
    EXPECT_EQ(bed.binder.grabbedShortcut("EscShortcutKey"), (Shortcut{key::Escape, 0}));
    EXPECT_EQ(bed.first, 2);
}

TEST(ShortcutBinder, AKeyWithoutAShortcutOrAChordTakenElsewhereKeepsItsActionWithoutAGrab) {
    BinderBed bed;
    bed.binder.bindShortcutWithDefaultsKey("Unset", [&] { ++bed.first; });
    EXPECT_TRUE(bed.binder.isBound("Unset"));
    EXPECT_FALSE(bed.binder.grabbedShortcut("Unset"));
    bed.hotKeys.takenElsewhere(key::F5, 0);
    bed.binder.storeShortcut("Unset", Shortcut{key::F5, 0});
    EXPECT_FALSE(bed.binder.grabbedShortcut("Unset"));
    bed.binder.storeShortcut("Unset", Shortcut{key::F6, 0});
    EXPECT_TRUE(bed.hotKeys.press(key::F6, 0));
    EXPECT_EQ(bed.first, 1);
}

TEST(ShortcutBinder, ABrokenStoredValueIsNoShortcut) {
    const nlohmann::json values[] = {
        "F1", nlohmann::json::array({1}), {{"keyCode", -1}}, {{"keyCode", 70000}}, {{"modifierFlags", 0}}};
    for (const auto& value : values) {
        SCOPED_TRACE(value.dump());
        EXPECT_FALSE(Shortcut::fromJson(value));
    }
    EXPECT_EQ(Shortcut::fromJson({{"keyCode", 1}}), (Shortcut{key::S, 0}));
}

TEST(ShortcutValidator, OptionChordsPassOnlyOnceAllowed) {
    struct Case {
        Shortcut shortcut;
        bool plain, withOption;
    };
    const Case cases[] = {
        {{key::S, flag::Command}, true, true},
        {{key::S, flag::Control}, true, true},
        {{key::S, flag::Option}, false, true},
        {{key::S, flag::Shift}, false, false},
        {{key::S, 0}, false, false},
        {{key::F4, 0}, true, true},
        {{key::S, flag::Option | flag::Shift}, false, true},
    };
    TestContext context;
    auto& validator = ShortcutValidator::sharedValidator();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shortcut.toJson().dump());
        validator.setAllowAnyShortcutWithOptionModifier(false);
        EXPECT_EQ(validator.isShortcutValid(c.shortcut), c.plain);
        validator.setAllowAnyShortcutWithOptionModifier(true);
        EXPECT_EQ(validator.isShortcutValid(c.shortcut), c.withOption);
    }
}

} // namespace
