#include "AccountTest.h"
#include "General/QZKit/NSImage+QZ.h"
#include "account/SVLoginView.h"
#include "platform/foundation/Config.h"
#include "platform/ui/Bitmap.h"

namespace {

constexpr ui::Color kGrey = svkit::kSecondaryText;

class LoginViewTest : public AccountTest {
protected:
    void SetUp() override { panel = host(SVLoginView::create(), {600, 360}); }
    bool inCodeMode() {
        return panel->verificationCodeBtn().titleColor() == ui::Color::white() &&
               panel->passwordBtn().titleColor() == kGrey && !panel->authCodeBtn().isHidden() &&
               panel->authCodeLabel().stringValue() == "验证码" && panel->authCodeTextField().formatter() &&
               !panel->authCodeTextField().isSecure();
    }
    std::shared_ptr<SVLoginView> panel;
};

TEST_F(LoginViewTest, BothPlaceholdersShowLightGreyInThePhoneFieldsFontInEitherMode) {
    auto drawn = [&](const std::string& text) {
        for (const auto& op : ui.render(*w).operations(ui::headless::RecordingGraphicsContext::Kind::Text))
            if (op.name == text) return std::optional(op);
        return std::optional<ui::headless::RecordingGraphicsContext::Operation>();
    };
    const ui::Font phoneFont = panel->phoneNumTextField().font();
    for (const char* hint : {"请输入手机号", "请输入验证码", "请输入密码"}) {
        if (std::string(hint) == "请输入密码") ui.click(panel->passwordBtn());
        const auto op = drawn(hint);
        ASSERT_TRUE(op) << hint;
        EXPECT_EQ(op->color, svkit::rgb(204, 204, 204)) << hint;
        EXPECT_EQ(op->font, phoneFont) << hint;
    }
}

TEST_F(LoginViewTest, StartsInCodeModeAndEverySwitchEmptiesTheSecondField) {
    EXPECT_TRUE(inCodeMode());
    EXPECT_EQ(panel->authCodeTextField().placeholderString(), "请输入验证码");
    EXPECT_EQ(panel->phoneNumTextField().placeholderString(), "请输入手机号");

    typeInto(panel->authCodeTextField(), "1234");
    ui.click(panel->passwordBtn());
    EXPECT_EQ(panel->authCodeTextField().stringValue(), "");
    EXPECT_EQ(panel->passwordBtn().titleColor(), ui::Color::white());
    EXPECT_EQ(panel->verificationCodeBtn().titleColor(), kGrey);
    EXPECT_TRUE(panel->authCodeBtn().isHidden());
    EXPECT_EQ(panel->authCodeLabel().stringValue(), "密码");
    EXPECT_EQ(panel->authCodeTextField().placeholderString(), "请输入密码");
    EXPECT_FALSE(panel->authCodeTextField().formatter());

    typeInto(panel->authCodeTextField(), "pw");
    ui.click(panel->passwordBtn());
    EXPECT_EQ(panel->authCodeTextField().stringValue(), "");
    typeInto(panel->authCodeTextField(), "pw");
    ui.click(panel->verificationCodeBtn());
    EXPECT_EQ(panel->authCodeTextField().stringValue(), "");
    EXPECT_TRUE(inCodeMode());
}

// A letter in the phone field is refused in both modes; in the second field only the code mode refuses it.
TEST_F(LoginViewTest, LettersAreRefusedWhereOnlyNumbersBelong) {
    struct Case {
        SVButton& mode;
        bool secondAccepts;
    };
    for (const Case& c : {Case{panel->verificationCodeBtn(), false}, Case{panel->passwordBtn(), true}}) {
        ui.click(c.mode);
        panel->phoneNumTextField().setStringValue("");
        const int before = ui.beeps();
        typeInto(panel->phoneNumTextField(), "13a");
        EXPECT_EQ(panel->phoneNumTextField().stringValue(), "13");
        EXPECT_EQ(ui.beeps(), before + 1);
        typeInto(panel->authCodeTextField(), "7b");
        EXPECT_EQ(panel->authCodeTextField().stringValue(), c.secondAccepts ? "7b" : "7");
        EXPECT_EQ(panel->authCodeTextField().isSecure(), c.secondAccepts);
        EXPECT_EQ(ui.beeps(), before + (c.secondAccepts ? 1 : 2));
    }
}

TEST_F(LoginViewTest, TheQRCodeCarriesTheConfiguredAddressWithTheIconAtItsCentre) {
    const std::optional<ui::Image>& shown = panel->qrCodeImageView().image();
    ASSERT_TRUE(shown && shown->bitmap());
    EXPECT_EQ(shown->size(), (ui::Size{100, 100}));
    EXPECT_EQ(panel->qrCodeImageView().frame().size, (ui::Size{100, 100}));
    const std::string address = context.config().value(SVLoginView::kQRAddressSetting);
    EXPECT_FALSE(address.empty());
    const ui::Image plain = NSImageQZ::generatingTwoDimensionalCode(address, "", 100);
    const ui::Bitmap& b = *shown->bitmap();
    bool centreDiffers = false;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool centre = x >= 42 && x < 58 && y >= 42 && y < 58;
            if (!centre) {
                ASSERT_EQ(b.pixel(x, y), plain.bitmap()->pixel(x, y)) << x << "," << y;
            }
            if (centre && b.pixel(x, y) != plain.bitmap()->pixel(x, y)) centreDiffers = true;
        }
    EXPECT_TRUE(centreDiffers);
}

TEST_F(LoginViewTest, ALanguageChangeInPasswordModeShowsTheCodeTextsAndKeepsTheButtonHidden) {
    ui.click(panel->passwordBtn());
    changeLanguage(2);
    EXPECT_EQ(panel->authCodeLabel().stringValue(), "Verification code");
    EXPECT_EQ(panel->authCodeTextField().placeholderString(), "Enter the verification code");
    EXPECT_TRUE(panel->authCodeBtn().isHidden());
    EXPECT_EQ(panel->passwordBtn().title(), "Password sign-in");
    EXPECT_EQ(panel->qrCodeLabel1().stringValue(), "Scan");
}

} // namespace
