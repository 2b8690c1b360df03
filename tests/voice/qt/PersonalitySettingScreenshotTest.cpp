/*
 * Shows the voice command page with a fixed list of commands and checks its row stripes as pixels
 * grabbed from the screen. The HTTP client is replaced and the shared command list filled before
 * the page is built, so the page starts from known rows. After the window is exposed, the test
 * grabs the screen until the first row has its tint, then checks more rows in that last grab and
 * saves it.
 */
#include "core/net/SVHttpRequestManager.h"
#include "platform/input/x11/X11KeyChordNames.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "support/qt/TestOutput.h"
#include "voice/PersonalitySettingViewController.h"
#include "voice/SVCommandViewModel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

// The tolerance must stay below 7 for each channel to tell the tint from white: 241, 244, 248
// differs from 255 by 14, 11 and 7.
bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 6 && std::abs(c.green() - g) <= 6 && std::abs(c.blue() - b) <= 6;
}

// No server here: the page's requests go nowhere and the store keeps the commands the test gives it.
class OfflineHttpClient : public SVHttpRequestManager {
public:
    // The callback is dropped without being called, so a request ends in neither success nor
    // failure and no reply can replace the list.
    void httpRequestWithScene(std::shared_ptr<SVNetSceneInterface>, SVHttpCallback) override {}
};

// The form of the target depends on the kind: a file URL for files and folders, a web address, a
// JSON key chord for shortcuts, or the plain text itself.
std::shared_ptr<SVVoiceCommandItem> command(const char* word, SVVoiceCommandItem::TypeIndex kind,
                                            const char* target) {
    auto item = std::make_shared<SVVoiceCommandItem>();
    item->setCustomCmd(word);
    item->setTypeIndex(kind);
    item->setCustomName(target);
    return item;
}

class VoiceCommandPagePicture : public QtTest {};

// The page with a command of each kind, for a person to look at; the window fills Xvfb's screen.
TEST_F(VoiceCommandPagePicture, ShowsTheChineseTabTipsAndAlternatingStripes) {
    context.setService<platform::KeyChordNames>(std::make_unique<platform::X11KeyChordNames>());
    context.setShared<SVHttpRequestManager>(std::make_unique<OfflineHttpClient>());
    // The list belongs to a shared instance, not to the page, so it is set before the page is
    // created.
    SVCommandViewModel::sharedInstance().setCustomizeCmdListArray({
        command("周报", SVVoiceCommandItem::File, "file:///home/me/文档/周报.docx"),
        command("项目", SVVoiceCommandItem::Folder, "file:///home/me/项目/"),
        command("新闻", SVVoiceCommandItem::Website, "https://news.example.com"),
        command("截图", SVVoiceCommandItem::Shortcuts,
                R"({"keyCode":1,"modifierFlagsString":"⌥","modifierFlags":524288})"),
        command("签名", SVVoiceCommandItem::Text, "此致敬礼"),
    });
    auto w = std::make_shared<Window>(Rect{0, 0, 640, 470}, Window::Titled);
    w->contentView()->layer().setBackgroundColor(Color::white());
    auto page = std::make_shared<PersonalitySettingViewController>();
    w->contentView()->addSubview(page->view());
    page->view()->make([&](ConstraintMaker& m) { m.edges().equalTo(*w->contentView()); });
    w->makeKeyAndOrderFront();
    Application::shared().activateIgnoringOtherApps(true);
    QtWindow* native = windows->nativeWindow(*w);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));

    // Rows of 52 pt start 111 pt from the top: the first is tinted, the second white, the sixth (empty)
    // tinted again.
    const int firstRowMiddle = 111 + 26;
    QImage shot;
    // The grab is repeated because an exposed window may not have painted its rows yet; the sample
    // sits at x 8, y 137.
    ASSERT_TRUE(pumpUntil([&] {
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
                   .toImage();
        return near(shot.pixelColor(8, firstRowMiddle), 241, 244, 248);
    })) << shot.pixelColor(8, firstRowMiddle).name().toStdString();
    // One row further down, at y 189, the stripe must be plain white.
    EXPECT_TRUE(near(shot.pixelColor(8, firstRowMiddle + 52), 255, 255, 255))
        << shot.pixelColor(8, firstRowMiddle + 52).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(8, firstRowMiddle + 4 * 52), 241, 244, 248))
        << shot.pixelColor(8, firstRowMiddle + 4 * 52).name().toStdString();

    // The colour checks after the wait are non-fatal, so a wrong stripe there still leaves a
    // picture to look at.
    EXPECT_TRUE(saveToTestOutput(shot, "voice-command-page.png"));
}

} // namespace
} // namespace ui::qt::testing
