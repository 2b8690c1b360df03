// The shell as the user meets it, on the Qt backend under a private Xvfb with our own tray: the icon docks
// without a device, a click on it opens the no-device popover, the simulated receiver brings the window
// up, every sidebar page shows for three kinds of device and in three more UI languages, and a second launch
// brings the window forward.
// Each grab is saved in the test's output folder.
#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/audio/FakeAudioDevices.h"
#include "platform/http/RecordingHttpTransport.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/system/linux/SingleInstance.h"
#include "platform/ui/Application.h"
#include "platform/ui/Popover.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "shell/AppDelegate.h"
#include "shell/SVGuideViewController.h"
#include "shell/widgets/SVTabItem.h"
#include "support/DeviceSimulator.h"
#include "support/ShippedStrings.h"
#include "support/TrayHost.h"
#include "support/qt/TestOutput.h"

#include <QGuiApplication>
#include <QScreen>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <memory>
#include <string>

namespace ui::qt::testing {
namespace {

// The sidebar is 200 pt wide; its entries are 48 pt high from 80 pt below its top.
constexpr int kSidebarWidth = 200;
constexpr int kFirstEntryTop = 80;
constexpr int kEntryHeight = 48;
constexpr int kTolerance = 12;
constexpr int kClickAttempts = 3;
constexpr double kGrabSeconds = 2;
// How long a closed popover is watched for opening again.
constexpr double kSettleSeconds = 0.3;

bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= kTolerance && std::abs(c.green() - g) <= kTolerance &&
           std::abs(c.blue() - b) <= kTolerance;
}

// Pixels in the rectangle clearly darker than the light background they lie on.
int inked(const QImage& shot, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 160) ++count;
    return count;
}

class ShellAcceptance : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
        // The voice-command page asks the server for its lists as it is built.
        context.setService<platform::HttpTransport>(std::make_unique<platform::RecordingHttpTransport>());
        simulator = std::make_unique<devicesim::DeviceSimulator>();
        trayDisplay = XOpenDisplay(nullptr);
        ASSERT_NE(trayDisplay, nullptr);
        tray = std::make_unique<platform::TrayHost>(trayDisplay);
        ASSERT_TRUE(tray->ownsTray());
    }
    void TearDown() override {
        Application::shared().setDelegate(nullptr);
        tray.reset();
        if (trayDisplay) XCloseDisplay(trayDisplay);
    }

    bool pump(const std::function<bool()>& done, double seconds = 5) {
        return pumpUntil(
            [&] {
                tray->processEvents();
                return done();
            },
            seconds);
    }
    void clickAt(int x, int y) {
        XTestFakeMotionEvent(trayDisplay, -1, x, y, 0);
        XTestFakeButtonEvent(trayDisplay, 1, True, 0);
        XTestFakeButtonEvent(trayDisplay, 1, False, 0);
        XFlush(trayDisplay);
    }
    // The middle of the icon docked last (Qt may dock its icon again as it changes), on the root window.
    void clickOnIcon() {
        const ::Window icon = tray->docks().back().icon;
        XWindowAttributes attributes{};
        XGetWindowAttributes(trayDisplay, icon, &attributes);
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates(trayDisplay, icon, DefaultRootWindow(trayDisplay), attributes.width / 2,
                              attributes.height / 2, &x, &y, &child);
        clickAt(x, y);
    }
    QImage grab(const ui::Window& window) {
        QtWindow* native = windows->nativeWindow(window);
        if (!native) return {};
        // The window's own painting, whatever lies over it on the screen.
        return native->grab().toImage();
    }
    void save(const QImage& shot, const std::string& name) {
        EXPECT_TRUE(saveToTestOutput(shot, name + ".png"));
    }
    // Shows the entry's page, grabs the window once it shows the teal band at the entry's row, and
    // checks the logo and the entry titles are drawn.
    void checkPage(AppDelegate& app, SVTabItem& entry, std::size_t row, const std::string& name) {
        SCOPED_TRACE(name);
        app.itemClicked(entry);
        const int bandY = kFirstEntryTop + kEntryHeight * int(row) + kEntryHeight / 2;
        // The page pane is white (on the Mine page the device panel's light grey) and nothing covers it;
        // looked at near its right edge, past the longest line a page writes.
        const QColor pane = entry.tag() == 4 ? QColor(241, 244, 248) : QColor(255, 255, 255);
        auto paneShows = [&](const QImage& image) {
            return near(image.pixelColor(kSidebarWidth + 820, 400), pane.red(), pane.green(), pane.blue());
        };
        QImage shot;
        const bool banded = pump(
            [&] {
                shot = grab(*app.window());
                // The band alone may stand from the page before when the same row is clicked again.
                return !shot.isNull() && near(shot.pixelColor(8, bandY), 0, 175, 204) && paneShows(shot);
            },
            kGrabSeconds);
        ASSERT_FALSE(shot.isNull());
        save(shot, name);
        ASSERT_TRUE(banded) << shot.pixelColor(8, bandY).name().toStdString();
        EXPECT_GT(inked(shot, QRect(20, 20, 160, 40)), 40) << "the logo";
        const int otherRow = row == 0 ? 1 : 0;
        EXPECT_GT(inked(shot, QRect(70, kFirstEntryTop + kEntryHeight * otherRow + 10, 120, 28)), 20)
            << "an entry's title";
        EXPECT_TRUE(paneShows(shot));
    }
    void checkEveryEntry(AppDelegate& app, const std::string& device) {
        const auto entries = app.btnArr();
        for (std::size_t row = 0; row < entries.size(); ++row)
            checkPage(app, *entries[row], row, device + "-page" + std::to_string(entries[row]->tag()));
    }
    // Every page of a mouse, the two without an entry of their own through an entry of their tag.
    void checkMousePages(AppDelegate& app, const std::string& prefix) {
        SVUserInfoData::sharedInstance().mouseInfoItem().setMouseType(0);
        context.notificationCenter().post("kUpdateLeftItemNotification");
        checkEveryEntry(app, prefix);
        for (const int tag : {4, 5}) {
            auto& entry = *app.btnArr().front();
            entry.setTag(tag);
            checkPage(app, entry, 0, prefix + "-page" + std::to_string(tag));
        }
    }
    // The simulated receiver arrives with a mouse that answers its queries.
    void plugMouse() {
        auto& receiver = simulator->plugReceiver({0x248A, 0x60AB, 0x100, "SER-1", {{0xFF91, 1}}});
        devicesim::SimulatedMouse mouse;
        mouse.model = 0;
        receiver.answerQueries(devicesim::FrameFamily::plan6, mouse);
        ASSERT_TRUE(pump([] { return SVUserInfoData::sharedInstance().isConnect(); }, 10))
            << "the receiver never connected";
    }

    std::unique_ptr<devicesim::DeviceSimulator> simulator;
    Display* trayDisplay = nullptr;
    std::unique_ptr<platform::TrayHost> tray;
};

TEST_F(ShellAcceptance, FromTheTrayToEveryPage) {
    auto& user = SVUserInfoData::sharedInstance();
    auto& app = AppDelegate::sharedInstance();
    auto& application = Application::shared();
    application.setDelegate(&app);
    application.finishLaunching();

    ASSERT_TRUE(pump([&] { return !tray->docks().empty(); })) << "the icon never docked";
    ASSERT_TRUE(app.statusItem());
    EXPECT_EQ(app.statusItem()->button().image()->name(), "Icon_Dis");

    // The icon may take a moment to map after the dock, so an unanswered click is tried again.
    bool shown = false;
    for (int attempt = 0; attempt < kClickAttempts && !shown; ++attempt) {
        clickOnIcon();
        shown = pump([&] { return app.isShow() && app.popover()->isShown(); }, 1.0);
    }
    ASSERT_TRUE(shown) << "no popover";
    auto& guide = static_cast<SVGuideViewController&>(*app.popover()->contentViewController());
    EXPECT_EQ(guide.tipLabel1()->stringValue(), HNLLocalizedString::hnlAppLocalizedString("未监测到设备"));
    EXPECT_EQ(guide.tipLabel2()->stringValue(),
              HNLLocalizedString::hnlAppLocalizedString("连接设备后，开始使用"));
    QImage popover;
    ASSERT_TRUE(pump([&] {
        popover = grab(*app.popover()->window());
        return !popover.isNull() && inked(popover, popover.rect().adjusted(10, 10, -10, -10)) > 100;
    }));
    save(popover, "no-device-popover");
    // The second click on the icon closes it, and it stays closed.
    clickOnIcon();
    ASSERT_TRUE(pump([&] { return !app.isShow(); })) << "the second click left the popover open";
    EXPECT_FALSE(pump([&] { return app.isShow(); }, kSettleSeconds)) << "the popover opened again";
    clickOnIcon();
    ASSERT_TRUE(pump([&] { return app.isShow() && app.popover()->isShown(); }));

    // The simulated receiver arrives: the icon turns, the popover closes, the window opens a second later.
    ASSERT_NO_FATAL_FAILURE(plugMouse());
    ASSERT_TRUE(pump([&] { return app.statusItem()->button().image()->name() == "Icon"; }));
    EXPECT_FALSE(app.isShow());
    ASSERT_TRUE(pump([&] { return app.window()->isVisible(); }, 5)) << "the window did not open";

    checkMousePages(app, "mouse");
    user.mouseInfoItem().setMouseType(72);
    context.notificationCenter().post("kUpdateLeftItemNotification");
    ASSERT_EQ(app.btnArr().size(), 5u);
    checkEveryEntry(app, "type72");
    user.mouseInfoItem().setMouseType(202);
    context.notificationCenter().post("kUpdateLeftItemNotification");
    EXPECT_EQ(app.selectIndex(), 7);
    checkEveryEntry(app, "pointer");

    // Closed, the window opens again from the tray menu's first item.
    app.window()->close();
    ASSERT_TRUE(pump([&] { return !app.window()->isVisible(); }));
    const auto& menu = app.statusItem()->menu();
    ASSERT_TRUE(menu && menu->items().size() == 2);
    auto& open = *menu->items().front();
    EXPECT_EQ(open.title(), HNLLocalizedString::hnlAppLocalizedString("打开Sorvane"));
    open.action()(open);
    ASSERT_TRUE(pump([&] { return app.window()->isVisible(); }));

    // A second launch brings it forward.
    app.window()->close();
    const std::string socket = context.paths().documents() + "/instance.sock";
    const auto instance = platform::SingleInstance::listen(
        socket, *loop, [](const std::string&) { Application::shared().reopen(); });
    ASSERT_TRUE(instance);
    ASSERT_TRUE(platform::SingleInstance::tellRunningInstance(socket, ""));
    ASSERT_TRUE(pump([&] { return app.window()->isVisible(); })) << "the second launch did not reopen";
}

// The pages in a language of each kind of script the tables hold: Japanese (wide characters), German
// (long words) and Arabic (joined letters, right to left). The grabs are named after the table's folder.
class ShellInLanguage : public ShellAcceptance, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShellInLanguage, EveryPageShowsItsTexts) {
    const auto& languages = SVLanguageManager::uiLanguages();
    const auto chosen = std::find_if(languages.begin(), languages.end(),
                                     [](const auto& language) { return language.folder == GetParam(); });
    ASSERT_NE(chosen, languages.end());
    context.defaults.setInteger("uiLanguageIndexKey", chosen - languages.begin());
    auto& app = AppDelegate::sharedInstance();
    Application::shared().setDelegate(&app);
    Application::shared().finishLaunching();
    ASSERT_NO_FATAL_FAILURE(plugMouse());
    ASSERT_TRUE(pump([&] { return app.window() && app.window()->isVisible(); }, 5)) << "no window";
    checkMousePages(app, GetParam());
    const auto table = shippedTable(GetParam());
    ASSERT_TRUE(table);
    EXPECT_EQ(app.btnArr().front()->titleName(), table->at("按键功能设置"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellInLanguage, ::testing::Values("ja", "de", "ar"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace ui::qt::testing
