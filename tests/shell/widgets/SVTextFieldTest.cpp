#include "shell/widgets/SVTextField.h"

#include "platform/ui/Button.h"
#include "platform/ui/UiTest.h"
#include "shell/widgets/OnlyIntegerValueFormatter.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVSecureTextField.h"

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

TEST_P(CentringBand, DrawingAndTheEditorShareTheCentredBand) {
    const BandCase& c = GetParam();
    auto w = window({100, 100, 300, 100});
    auto field = std::make_shared<SVTextField>(Rect{20, 30, 200, c.height});
    field->setStringValue("middle");
    w->contentView()->addSubview(field);
    w->makeKeyAndOrderFront();

    const Rect band = field->textRect(field->bounds());
    EXPECT_EQ(band.y(), c.bandY);
    EXPECT_EQ(band.height(), c.bandHeight);

    const auto texts = ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    ui.click(*field);
    ASSERT_NE(field->currentEditor(), nullptr);
    EXPECT_EQ(texts[0].area, field->currentEditor()->frameInWindow());
    EXPECT_EQ(texts[0].area, field->convertRectTo(band, nullptr));
    // While the editor shows the text through the clear field, the field draws no copy of it.
    EXPECT_TRUE(ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text).empty());
}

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
    w->contentView()->addSubview(button);
    w->contentView()->addSubview(label);
    w->makeKeyAndOrderFront();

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
        ui.click(*field);
        ASSERT_NE(field->currentEditor(), nullptr);
        EXPECT_EQ(field->currentEditor()->insertionPointColor(), svkit::kTeal);
    }
    EXPECT_TRUE(secure->isSecure());
    EXPECT_EQ(secure->textRect(secure->bounds()), secure->ui::TextField::textRect(secure->bounds()));
    EXPECT_NE(plain->textRect(plain->bounds()), plain->ui::TextField::textRect(plain->bounds()));
}

struct IntegerCase {
    std::string name;
    std::string text;
    bool accepted;
};

class IntegerInput : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerInput, AcceptsNothingOrOneWholeNumber) {
    EXPECT_EQ(OnlyIntegerValueFormatter().isPartialStringValid(GetParam().text), GetParam().accepted);
}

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
    ASSERT_TRUE(field->currentEditor()->replaceString("-5"));
    EXPECT_EQ(field->stringValue(), "-5");
    EXPECT_EQ(ui.beeps(), 2);
}

} // namespace
