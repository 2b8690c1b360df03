/*
 * Drives a shortcut recorder with clicks and keys and checks the value it holds, the text it shows
 * and the changes it reports. The fixture installs plain chord names and fake global hot keys,
 * puts the recorder in an active key window and collects each reported value. A click on the body
 * begins recording, after which a key press is accepted, refused or treated as cancel or clear.
 * The last test binds the recorder to stored defaults and follows the value in both directions.
 */
#include "platform/ui/ShortcutRecorder.h"

#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/input/KeyChordNames.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/ui/UiTest.h"

namespace {

using platform::Shortcut;
namespace key = platform::mackey;
namespace flag = platform::macflag;

// Names chords plainly, so a test sees which chord the recorder asked for.
struct PlainChordNames : platform::KeyChordNames {
    // Writes the flags first and the key code second, so S, whose key code is 1, with Option reads
    // as the Option flag's number followed by "+1".
    std::string chordText(std::uint16_t keyCode, std::uint64_t flags) const override {
        return std::to_string(flags) + "+" + std::to_string(keyCode);
    }
};

class ShortcutRecorderTest : public ui::testing::UiTest {
protected:
    void SetUp() override {
        // Both services are in place before the recorder is made, so it never runs without them.
        context.setService<platform::KeyChordNames>(std::make_unique<PlainChordNames>());
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        w = window({100, 100, 400, 200});
        recorder = std::make_shared<ui::ShortcutRecorder>(ui::Rect{40, 80, 200, 30});
        // Option with a letter passes only with this allowance. Most tests record Option-S and
        // rely on it.
        platform::ShortcutValidator optionToo;
        optionToo.setAllowAnyShortcutWithOptionModifier(true);
        recorder->setShortcutValidator(optionToo);
        // The handler reads the value back from the recorder, so the new value must be set before
        // the call. An empty optional stands for a cleared shortcut.
        recorder->setShortcutValueChange(
            [this](ui::ShortcutRecorder& r) { changes.push_back(r.shortcutValue()); });
        w->contentView()->addSubview(recorder);
        // The window can receive the typed keys once the application is active and the window is
        // key.
        ui.activate();
        w->makeKeyAndOrderFront();
    }
    // The middle of the box, left of the clear control.
    ui::Point body() const { return {100 + 40 + 90, 100 + 80 + 15}; }
    // The box spans 140 to 340 across the screen, so x 330 is 10 points inside its right edge,
    // where the clear control sits. The body point is at x 230.
    ui::Point clearControl() const { return {100 + 40 + 190, 100 + 80 + 15}; }

    std::shared_ptr<ui::Window> w;
    std::shared_ptr<ui::ShortcutRecorder> recorder;
    std::vector<std::optional<Shortcut>> changes;
};

TEST_F(ShortcutRecorderTest, AClickStartsRecordingAndAValidChordEndsIt) {
    ui.click(body());
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_EQ(recorder->displayText(), "…");
    ui.key(key::S, flag::Option);
    EXPECT_FALSE(recorder->isRecording());
    const Shortcut optionS{key::S, flag::Option};
    EXPECT_EQ(recorder->shortcutValue(), optionS);
    // One accepted chord reports one change; starting to record reports none.
    EXPECT_EQ(changes, (std::vector<std::optional<Shortcut>>{optionS}));
    EXPECT_EQ(recorder->displayText(), std::to_string(flag::Option) + "+1");
    EXPECT_EQ(optionS.modifierFlagsString(), "⌥");
    // Flags joined with OR carry no order, so the text has to set its own: Control, Shift,
    // Command.
    EXPECT_EQ((Shortcut{key::S, flag::Command | flag::Shift | flag::Control}).modifierFlagsString(), "⌃⇧⌘");
}

TEST_F(ShortcutRecorderTest, AChordOutsideTheValidatorsRuleIsRefusedAndRecordingGoesOn) {
    ui.click(body());
    // Zero is spelled as std::uint64_t because a braced list needs one common type to loop over.
    for (const auto modifiers : {std::uint64_t{0}, flag::Shift}) {
        ui.key(key::S, modifiers);
        EXPECT_TRUE(recorder->isRecording());
    }
    // Each refusal beeps once and leaves recording on, so the user can try again without another
    // click.
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(recorder->shortcutValue(), std::nullopt);
    // Without the Option allowance the shared validator's rule applies.
    recorder->setShortcutValidator(platform::ShortcutValidator::sharedValidator());
    // Recording is still on from the first click, so the new validator applies to the very next
    // key. It refuses Option-S but accepts F5 with no modifiers.
    ui.key(key::S, flag::Option);
    EXPECT_EQ(recorder->shortcutValue(), std::nullopt);
    ui.key(key::F5);
    EXPECT_EQ(recorder->shortcutValue(), (Shortcut{key::F5, 0}));
    // Of the four chords tried, only the accepted one was reported.
    EXPECT_TRUE(changes.size() == 1);
}

TEST_F(ShortcutRecorderTest, EscapeCancelsAndTheClearControlOrDeleteEmpties) {
    recorder->setShortcutValue(Shortcut{key::V, flag::Command});
    ui.click(body());
    // Escape ends recording and keeps the old value; it is not recorded as a chord.
    ui.key(key::Escape);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->shortcutValue(), (Shortcut{key::V, flag::Command}));
    ui.click(clearControl());
    EXPECT_EQ(recorder->shortcutValue(), std::nullopt);
    recorder->setShortcutValue(Shortcut{key::V, flag::Command});
    ui.click(body());
    ui.key(key::Delete);
    EXPECT_EQ(recorder->shortcutValue(), std::nullopt);
    // Two entries, one from the clear control and one from Delete. Setting a value in code and
    // cancelling with Escape report nothing.
    EXPECT_EQ(changes, (std::vector<std::optional<Shortcut>>{std::nullopt, std::nullopt}));
}

TEST_F(ShortcutRecorderTest, DisplayOnlyIgnoresClicksAndKeys) {
    recorder->setStyle(ui::ShortcutRecorder::Style::Flat);
    recorder->setDisplayOnly(true);
    recorder->setShortcutValue(Shortcut{key::C, flag::Command});
    ui.click(body());
    ui.click(clearControl());
    // The clicks before this must not have begun recording, or this otherwise valid chord would
    // replace Command-C.
    ui.key(key::S, flag::Option);
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->shortcutValue(), (Shortcut{key::C, flag::Command}));
    EXPECT_TRUE(changes.empty());
    // Its chord is drawn, with no clear control.
    const auto texts = ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text);
    std::vector<std::string> drawn;
    for (const auto& t : texts)
        drawn.push_back(t.name);
    EXPECT_EQ(drawn, std::vector<std::string>{std::to_string(flag::Command) + "+8"});
}

TEST_F(ShortcutRecorderTest, ABoundRecorderShowsAndStoresTheKeysShortcut) {
    // Stored before the binding is made, since the recorder is expected to show the saved value as
    // soon as it gets the key.
    context.defaults.setObject("ActionKey", Shortcut{key::K, flag::Control}.toJson());
    recorder->setAssociatedUserDefaultsKey("ActionKey");
    EXPECT_EQ(recorder->shortcutValue(), (Shortcut{key::K, flag::Control}));
    ui.click(body());
    ui.key(key::S, flag::Option);
    // Recording writes through to the defaults under the bound key, and clearing leaves no
    // shortcut to read back there.
    EXPECT_EQ(Shortcut::stored(context.defaults, "ActionKey"), (Shortcut{key::S, flag::Option}));
    ui.click(clearControl());
    EXPECT_EQ(Shortcut::stored(context.defaults, "ActionKey"), std::nullopt);
    // Binding to a key with nothing stored shows an empty recorder.
    recorder->setAssociatedUserDefaultsKey("EmptyKey");
    EXPECT_EQ(recorder->shortcutValue(), std::nullopt);
}

} // namespace
