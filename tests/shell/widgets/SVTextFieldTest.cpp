/*
 * Covers how the kit's fields and labels place their text, and what an integer field lets the user
 * type. The layout tests compare three things in window coordinates: the band a field computes for
 * its text, the frame of the editor opened by a click, and the area of the line recorded while
 * rendering. The parameterised suites run one body over a table of heights, fonts or texts. The
 * integer formatter is tested first by itself and then behind a live field, where a refused key
 * must beep and leave the text as it was.
 */
#include "shell/widgets/SVTextField.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/headless/HeadlessTextMeasurer.h"
#include "shell/widgets/OnlyIntegerValueFormatter.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVSecureTextField.h"

#include <algorithm>

namespace {

using ui::Rect;
using ui::testing::caseName;
using ui::testing::UiTest;

struct BandCase {
    std::string name;
    double height;
    // The band in the field's coordinates, for the headless 13-pt system font (ascender 12.35, descender
    // -3.25): d = floor(h / 2 - 9.1) + 2.
    double bandY;
    double bandHeight;
};

class CentringBand : public UiTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CentringBand, TheEditorCoversTheCentredBandAndTheLineSharesItsMiddle) {
    const BandCase& c = GetParam();
    auto w = window({100, 100, 300, 100});
    auto field = std::make_shared<SVTextField>(Rect{20, 30, 200, c.height});
    field->setStringValue("middle");
    w->contentView()->addSubview(field);
    w->makeKeyAndOrderFront();

    const Rect band = field->textRect(field->bounds());
    EXPECT_EQ(band.y(), c.bandY);
    EXPECT_EQ(band.height(), c.bandHeight);

    // Rendered before the click, because an open editor takes over showing the text and the field
    // then records no text operation.
    const auto texts = ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    ui.click(*field);
    ASSERT_NE(field->currentEditor(), nullptr);
    const Rect editor = field->currentEditor()->frameInWindow();
    // The band is in the field's coordinates and the editor's frame in the window's, so the band
    // is converted first. It may reach beyond the field, and the editor follows it there.
    EXPECT_EQ(editor, field->convertRectTo(band, nullptr));
    // The drawn line shares the band's middle: at its top where it fits, else centred on it.
    EXPECT_NEAR(texts[0].area.midY(), editor.midY(), 0.5);
    EXPECT_EQ(texts[0].area.minX(), editor.minX());
    // While the editor shows the text through the clear field, the field draws no copy of it.
    EXPECT_TRUE(ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text).empty());
}

// By the formula in the struct, height 40 gives floor(20 - 9.1) + 2 = 12. Height 10 gives
// floor(-4.1) + 2 = -3, since floor rounds away from zero here, and the band overhangs the field
// by 3 at both ends. Height 16 gives floor(-1.1) + 2 = 0 and fills the field exactly.
INSTANTIATE_TEST_SUITE_P(Heights, CentringBand,
                         ::testing::Values(BandCase{"forty points", 40, 12, 16},
                                           BandCase{"lower than the font", 10, -3, 16},
                                           BandCase{"exactly the band", 16, 0, 16}),
                         caseName);

TEST_F(UiTest, ALabelCentresItsLineAndPassesClicksToTheButtonUnderIt) {
    auto w = window({100, 100, 300, 100});
    int presses = 0;
    auto button = ui::Button::withTitle("", [&](ui::Control&) { ++presses; });
    button->setFrame({20, 30, 200, 40});
    auto label = std::make_shared<SVLabel>(Rect{20, 30, 200, 40});
    label->setStringValue("按下");
    // Both views have the same frame, so the label, added second, covers the whole button and any
    // click on it has to pass through.
    w->contentView()->addSubview(button);
    w->contentView()->addSubview(label);
    w->makeKeyAndOrderFront();

    // The band leaves 2 points free at each side, 200 - 4 = 196, and 12 above and below its height
    // of 16.
    EXPECT_EQ(label->textRect(label->bounds()), (Rect{2, 12, 196, 16}));
    EXPECT_FALSE(label->isEditable());
    EXPECT_FALSE(label->isSelectable());
    ui.click(*label);
    EXPECT_EQ(presses, 1);
}

TEST_F(UiTest, KitFieldsHaveATealCaretAndOnlyThePlainOneIsCentred) {
    auto w = window({100, 100, 300, 140});
    auto plain = std::make_shared<SVTextField>(Rect{20, 80, 200, 40});
    auto secure = std::make_shared<SVSecureTextField>(Rect{20, 20, 200, 40});
    w->contentView()->addSubview(plain);
    w->contentView()->addSubview(secure);
    w->makeKeyAndOrderFront();

    for (ui::TextField* field :
         {static_cast<ui::TextField*>(plain.get()), static_cast<ui::TextField*>(secure.get())}) {
        // Each field is clicked in turn because the caret colour belongs to the editor, which
        // exists once the field is being edited.
        ui.click(*field);
        ASSERT_NE(field->currentEditor(), nullptr);
        EXPECT_EQ(field->currentEditor()->insertionPointColor(), svkit::kTeal);
    }
    EXPECT_TRUE(secure->isSecure());
    // The qualified call runs the base class's own version, so this compares the field's band with
    // the uncentred one.
    EXPECT_EQ(secure->textRect(secure->bounds()), secure->ui::TextField::textRect(secure->bounds()));
    EXPECT_NE(plain->textRect(plain->bounds()), plain->ui::TextField::textRect(plain->bounds()));
}

// A CJK text set in the Latin system font takes its glyphs from a fallback font whose line is taller than
// the system font's metrics say (Noto Sans CJK's beside DejaVu Sans): here 1.4 em against 1.2 em.
class FallbackFontMeasurer : public ui::headless::HeadlessTextMeasurer {
public:
    static constexpr double kWideLine = 1.4;
    ui::Size measure(const std::string& text, const ui::Font& font, double width,
                     double lineSpacing) const override {
        const ui::Size size = HeadlessTextMeasurer::measure(text, font, width, lineSpacing);
        // In UTF-8 a byte from 0xE0 up starts a character of three or four bytes, which takes in
        // the CJK characters; ASCII and two-byte characters stay below. One such byte makes the
        // whole text count as tall.
        const bool wide =
            std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
        // Dividing by 1.2 gives back the em height, which is then scaled to the taller line: at 14
        // points, 16.8 / 1.2 * 1.4 = 19.6.
        return wide ? ui::Size{size.width, size.height / 1.2 * kWideLine} : size;
    }
};

struct LineCase {
    std::string name;
    double pointSize;
    double height;
    std::string text;
};

class LabelLine : public UiTest, public ::testing::WithParamInterface<LineCase> {};

// The line is drawn from the top of its area downwards; where it lies decides whether the view's clip at
// its bounds cuts the glyphs.
TEST_P(LabelLine, ShowsWholeWhereItFitsElseItsCentredMiddle) {
    const LineCase& c = GetParam();
    // Replaces the measurer before the label exists, so that layout and drawing work with the
    // taller CJK lines.
    context.setService<ui::TextMeasurer>(std::make_unique<FallbackFontMeasurer>());
    auto w = window({100, 100, 300, 100});
    auto label = std::make_shared<SVLabel>(Rect{20, 30, 200, c.height});
    label->setFont(ui::Font::systemFont(c.pointSize));
    label->setStringValue(c.text);
    w->contentView()->addSubview(label);
    w->makeKeyAndOrderFront();

    const auto texts = ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const double line = FallbackFontMeasurer().measure(c.text, label->font(), 0, 0).height;
    // The y axis points up, so the line starts at maxY. Its bottom is taken from the measured
    // height, because the recorded area may be lower than the line.
    const double top = texts[0].area.maxY(), bottom = top - line;
    const Rect field = label->convertRectTo(label->bounds(), nullptr);
    if (line <= c.height) {
        EXPECT_LE(top, field.maxY());
        EXPECT_GE(bottom, field.minY());
        EXPECT_NEAR((top + bottom) / 2, field.midY(), 0.5);
    } else {
        // A line too tall for the field must stick out equally above and below: 15.6 in a field of
        // 10 overhangs by 2.8 at each end.
        EXPECT_NEAR(top - field.maxY(), field.minY() - bottom, 1e-9);
    }
}

// The sidebar title is the tightest fit, a line of 19.6 in a height of 20. The last two cases do
// not fit: 15.6 against 10, and 16.8 against 14.
INSTANTIATE_TEST_SUITE_P(Sizes, LabelLine,
                         ::testing::Values(LineCase{"sidebar title", 14, 20, "设备设置"},
                                           LineCase{"Latin title", 14, 20, "Settings"},
                                           LineCase{"caption", 10, 16, "可用时长(分钟):"},
                                           LineCase{"tall field", 13, 40, "中文"},
                                           LineCase{"Latin in a tall field", 13, 40, "middle"},
                                           LineCase{"lower than the font", 13, 10, "middle"},
                                           LineCase{"CJK lower than the font", 12, 14, "验证码"}),
                         caseName);

struct IntegerCase {
    std::string name;
    std::string text;
    bool accepted;
};

class IntegerInput : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerInput, AcceptsNothingOrOneWholeNumber) {
    EXPECT_EQ(OnlyIntegerValueFormatter().isPartialStringValid(GetParam().text), GetParam().accepted);
}

// The bytes E3 80 80 are the ideographic space, U+3000. The "7" stands in a literal of its own
// because a hex escape would otherwise swallow it as another digit. The long number has 24 digits,
// more than a 64-bit integer holds, and is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerInput,
    ::testing::Values(IntegerCase{"empty", "", true}, IntegerCase{"negative", "-5", true},
                      IntegerCase{"blanks around", " 12 ", true}, IntegerCase{"plus sign", "+3", true},
                      IntegerCase{"ideographic space",
                                  "\xE3\x80\x80"
                                  "7",
                                  true},
                      IntegerCase{"long number", "123456789012345678901234", true},
                      IntegerCase{"letter after", "1a", false}, IntegerCase{"sign alone", "-", false},
                      IntegerCase{"two signs", "--1", false}, IntegerCase{"blank alone", " ", false},
                      IntegerCase{"blank inside", "1 2", false}, IntegerCase{"decimal point", "1.5", false}),
    caseName);

TEST_F(UiTest, ARefusedKeyBeepsOnceAndKeepsTheText) {
    auto w = window({100, 100, 300, 100});
    auto field = std::make_shared<SVTextField>(Rect{20, 30, 200, 40});
    field->setFormatter(std::make_shared<OnlyIntegerValueFormatter>());
    w->contentView()->addSubview(field);
    w->makeKeyAndOrderFront();
    ui.click(*field);

    // The formatter sees the text as it would be after each key: "1" and "12" pass, "12x" is
    // refused with the one beep.
    ui.type("12x");
    EXPECT_EQ(field->stringValue(), "12");
    EXPECT_EQ(ui.beeps(), 1);
    // Deleting everything is allowed.
    ui.key(51);
    ui.key(51);
    EXPECT_EQ(field->stringValue(), "");
    // A lone sign is no number yet: typed first, the minus of "-5" is refused; pasted whole it stands.
    ui.type("-");
    EXPECT_EQ(ui.beeps(), 2);
    // The replacement is judged as a whole, so the formatter meets "-5" and not the lone sign.
    ASSERT_TRUE(field->currentEditor()->replaceString("-5"));
    EXPECT_EQ(field->stringValue(), "-5");
    EXPECT_EQ(ui.beeps(), 2);
}

} // namespace
