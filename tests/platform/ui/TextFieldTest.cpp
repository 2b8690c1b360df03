/*
 * Checks how a text field places its editor, filters typing through a formatter, draws its
 * placeholder and reports editing. The tests drive it as a user would: show() puts a field into a
 * visible key window, a click opens the editor, typed characters pass through it, and ui.render
 * returns the drawing operations to compare. The window is held by the fixture, so a test that
 * adds a second view or renders again reaches it there. Clicking has to come before typing or
 * asking for the editor.
 */
#include "platform/ui/TextField.h"

#include "UiTest.h"
#include "platform/ui/Formatter.h"
#include "platform/ui/SecureTextField.h"

#include <cmath>

namespace ui::testing {
namespace {

using Kind = headless::RecordingGraphicsContext::Kind;

// A field that centres one line vertically, as the pages' fields do.
class CentringField : public TextField {
public:
    using TextField::TextField;
    // For a height of 40 the inset is floor(20 - 8.75) + 2 = 13, which leaves a band of 40 - 26 =
    // 14. That is lower than one drawn line, the case the editor test needs.
    Rect textRect(Rect b) const override {
        const double d = std::floor(b.height() / 2 - (11.875 - 3.125)) + 2;
        return {b.x(), b.y() + d, b.width(), b.height() - 2 * d};
    }
};

class DigitsOnly : public Formatter {
public:
    // Empty text passes, since nothing in it is found outside the digits; without that, deleting
    // the last digit would be refused.
    bool isPartialStringValid(const std::string& text) const override {
        return text.find_first_not_of("0123456789") == std::string::npos;
    }
};

// Stores the field's text at the moment of each call, so the log shows both the order of the
// notifications and whether the text had already changed.
class Recorder : public TextField::Delegate {
public:
    void controlTextDidBeginEditing(TextField& f) override { calls.push_back("begin " + f.stringValue()); }
    void controlTextDidChange(TextField& f) override { calls.push_back("change " + f.stringValue()); }
    void controlTextDidEndEditing(TextField& f) override { calls.push_back("end " + f.stringValue()); }
    std::vector<std::string> calls;
};

class TextFieldTest : public UiTest {
protected:
    // Opens a new window on each call and drops the fixture's hold on the previous one. Field must
    // be constructible from a frame alone. The default frame leaves room above it, from y = 60 to
    // 100, for a second field.
    template <class Field = TextField> std::shared_ptr<Field> show(Rect frame = {20, 20, 200, 40}) {
        w = window({100, 100, 300, 100});
        auto field = std::make_shared<Field>(frame);
        w->contentView()->addSubview(field);
        w->makeKeyAndOrderFront();
        return field;
    }
    std::shared_ptr<Window> w;
};

struct RectCase {
    std::string name;
    bool centring;
    bool bezeled;
};

class EditorRect : public TextFieldTest, public ::testing::WithParamInterface<RectCase> {};

// The centring band (14 pt) is lower than the line (15.6 pt), which is then centred on it.
TEST_P(EditorRect, CoversTheTextRectangleAndSharesTheDrawnLinesMiddle) {
    // Just one branch runs, so a single window is opened; the centring field is then handled
    // through the base class, and textRect still dispatches to its override.
    std::shared_ptr<TextField> field = GetParam().centring ? show<CentringField>() : show<TextField>();
    field->setBezeled(GetParam().bezeled);
    field->setStringValue("hello");
    ui.click(*field);
    ASSERT_NE(field->currentEditor(), nullptr);
    // One text operation while the editor is open means that the field and its editor do not both
    // draw the string.
    auto texts = ui.render(*w).operations(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const Rect editor = field->currentEditor()->frameInWindow();
    EXPECT_EQ(editor, field->convertRectTo(field->textRect(field->bounds()), nullptr));
    // Only the middles and left edges are compared, because the drawn line may be taller than the
    // editor's rectangle.
    EXPECT_DOUBLE_EQ(texts[0].area.midY(), editor.midY());
    EXPECT_EQ(texts[0].area.minX(), editor.minX());
}

INSTANTIATE_TEST_SUITE_P(Fields, EditorRect,
                         ::testing::Values(RectCase{"plain", false, false}, RectCase{"bezeled", false, true},
                                           RectCase{"centring", true, false}),
                         caseName);

struct TypingCase {
    // Becomes part of the test's name. GoogleTest accepts only letters, digits and underscores
    // there, and caseName removes nothing but spaces, so "deleting all" works as "deletingall"
    // while a hyphen would not.
    std::string name;
    std::string typed;
    std::string text;
    int beeps;
};

class FormatterTyping : public TextFieldTest, public ::testing::WithParamInterface<TypingCase> {};

// For "4a2" the 4 is taken, the a is refused with one beep, and the 2 then follows the 4 to give
// "42". The wide character is three bytes but costs one beep, so input is judged by character and
// not by byte.
TEST_P(FormatterTyping, ARefusedCharacterBeepsOnceAndKeepsTheText) {
    auto field = show();
    field->setFormatter(std::make_shared<DigitsOnly>());
    ui.click(*field);
    ui.type(GetParam().typed);
    EXPECT_EQ(field->stringValue(), GetParam().text);
    EXPECT_EQ(ui.beeps(), GetParam().beeps);
}

INSTANTIATE_TEST_SUITE_P(Inputs, FormatterTyping,
                         ::testing::Values(TypingCase{"digits", "42", "42", 0},
                                           TypingCase{"one letter", "4a2", "42", 1},
                                           TypingCase{"a wide character", "7\xE4\xB8\xAD", "7", 1},
                                           TypingCase{"deleting all", "5\b", "", 0}),
                         caseName);

struct PlaceholderCase {
    std::string name;
    // An empty optional leaves the attribute unset on the hint, which is what makes the field fall
    // back.
    std::optional<Font> font;
    std::optional<Color> color;
};

class Placeholder : public TextFieldTest, public ::testing::WithParamInterface<PlaceholderCase> {};

// The field's white text colour and 14-point font differ from the grey and from the 12-point hint
// font, so a value taken from the wrong source shows up in the comparison.
TEST_P(Placeholder, DrawsInItsFirstCharactersAttributesElseTheFieldsFontAndGrey) {
    const PlaceholderCase& c = GetParam();
    auto field = show();
    field->setFont(Font::systemFont(14));
    field->setTextColor(Color::white());
    AttributedString hint("请输入手机号");
    // The length 6 counts characters; in UTF-8 the hint takes 18 bytes.
    hint.addAttributes({0, 6}, c.font, c.color);
    field->setPlaceholderAttributedString(hint);
    auto texts = ui.render(*w).operations(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].name, "请输入手机号");
    EXPECT_EQ(texts[0].color, c.color.value_or(TextField::kPlaceholderColor));
    EXPECT_EQ(texts[0].font, c.font.value_or(field->font()));
    EXPECT_EQ(field->placeholderString(), "请输入手机号");

    // Typed text shows in the field's own font and colour.
    field->setStringValue("138");
    texts = ui.render(*w).operations(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, Color::white());
    EXPECT_EQ(texts[0].font, field->font());
}

INSTANTIATE_TEST_SUITE_P(Hints, Placeholder,
                         ::testing::Values(PlaceholderCase{"plain", {}, {}},
                                           PlaceholderCase{"coloured", {}, Color{0.8, 0.8, 0.8, 1}},
                                           PlaceholderCase{"coloured in its own font", Font::systemFont(12),
                                                           Color{0.8, 0.8, 0.8, 1}}),
                         caseName);

TEST_F(TextFieldTest, APlainPlaceholderDropsTheAttributesOfAnEarlierOne) {
    auto field = show();
    AttributedString hint("hint");
    hint.addAttributes({0, 4}, std::nullopt, Color{0.8, 0.8, 0.8, 1});
    field->setPlaceholderAttributedString(hint);
    field->setPlaceholderString("plain");
    EXPECT_EQ(field->placeholderColor(), TextField::kPlaceholderColor);
    EXPECT_TRUE(field->placeholderAttributedString().spans().empty());
}

// Focus alone sends nothing: "begin" arrives with the first typed character and already carries
// "a", just ahead of its "change". Clicking the other field moves the focus, which ends editing
// and removes the editor.
TEST_F(TextFieldTest, DelegateHearsBeginChangeAndEnd) {
    auto field = show();
    auto other = std::make_shared<TextField>(Rect{20, 65, 200, 30});
    w->contentView()->addSubview(other);
    Recorder recorder;
    field->setDelegate(&recorder);
    ui.click(*field);
    ui.type("ab");
    ui.click(*other);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin a", "change a", "change ab", "end ab"}));
    EXPECT_EQ(field->currentEditor(), nullptr);
}

// Builds its window by hand because the label comes from a factory function, whereas show()
// constructs the field itself.
TEST_F(TextFieldTest, LabelsTakeNoKeyboard) {
    w = window({100, 100, 300, 100});
    auto label = TextField::labelWithString("中文");
    label->setFrame({10, 10, 100, 20});
    w->contentView()->addSubview(label);
    w->makeKeyAndOrderFront();
    ui.click(*label);
    EXPECT_EQ(label->currentEditor(), nullptr);
    EXPECT_NE(w->firstResponder(), label.get());
}

// The value has three characters in five bytes, and three bullets are expected: one for each
// character.
TEST_F(TextFieldTest, SecureFieldsDrawBullets) {
    auto field = show<SecureTextField>();
    field->setStringValue("pw中");
    ui.settle();
    auto texts = ui.render(*w).operations(Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].name, "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
}

// Return sends the action once and leaves the editor open, so the value set afterwards must show
// up in that same editor as well as in the field.
TEST_F(TextFieldTest, ReturnSendsTheActionAndSettingTheValueReachesTheEditor) {
    auto field = show();
    int actions = 0;
    field->setAction([&](Control&) { ++actions; });
    ui.click(*field);
    ui.type("x\r");
    EXPECT_EQ(actions, 1);
    field->setStringValue("set");
    EXPECT_EQ(field->currentEditor()->string(), "set");
}

TEST_F(TextFieldTest, TheCaretColourIsTheEditors) {
    auto field = show();
    ui.click(*field);
    field->currentEditor()->setInsertionPointColor({0, 175 / 255.0, 204 / 255.0, 1});
    EXPECT_EQ(field->currentEditor()->insertionPointColor(), (Color{0, 175 / 255.0, 204 / 255.0, 1}));
}

} // namespace
} // namespace ui::testing
