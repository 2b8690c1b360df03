// Pictures of the device pages for a person to look at: the lighting page in breathing mode, the
// diagnostics page with the server line in error, and the software page's about pane at 42 %; the
// lighting and diagnostics pages also in Japanese, German and Arabic.
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/http/HttpTransport.h"
#include "platform/ui/qt/QtFixture.h"
#include "settings/PreferencesViewController.h"
#include "settings/SmartDetectionViewController.h"
#include "shell/SoftwareManagerViewController.h"
#include "support/qt/TestOutput.h"

#include <algorithm>
#include <string>

namespace ui::qt::testing {
namespace {

// Fails the server probe, answers every other request.
class FailingServer : public platform::HttpTransport {
public:
    // The loop is kept by reference, so it has to outlive this transport, which the tests give to
    // the context as a service.
    explicit FailingServer(platform::RunLoop& loop) : loop_(loop) {}
    void send(platform::HttpRequest request,
              std::function<void(platform::HttpResponse)> completion) override {
        platform::HttpResponse response;
        // A URL that contains /appkeys gets status 500 and any other gets 200. The body has the
        // same well-formed JSON in both cases, so the status alone tells them apart.
        response.status = request.url.find("/appkeys") != std::string::npos ? 500 : 200;
        response.headers = {{"Content-Type", "application/json"}};
        response.body = R"({"rc":0,"data":{}})";
        // The answer is posted, so it arrives on a later turn of the loop and not inside send().
        // The lambda owns the completion and a copy of the response because both locals are gone
        // by then.
        loop_.post([completion = std::move(completion), response] { completion(response); });
    }

private:
    platform::RunLoop& loop_;
};

class DevicePagesScreenshot : public QtTest {
protected:
    // Shows the page's view in a white window and saves the picture once `ready` holds of it.
    void shoot(ui::ViewController& page, Size size, const char* file, const std::function<bool()>& ready) {
        const ShownView shown = showOnWhite(page.view(), size);
        // A fatal assertion in this helper returns from shoot() only; the calling test goes on
        // with its next line.
        ASSERT_NE(shown.native, nullptr);
        // The picture may depend on answers that arrive through the loop, so the grab waits for
        // the condition. Pages with nothing to wait for pass a lambda that returns true.
        ASSERT_TRUE(pumpUntil(ready));
        const QImage shot = grabOf(*shown.native);
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(saveToTestOutput(shot, file));
        shown.window->orderOut();
    }
};

// Fills the shared mouse info that the lighting page shows. The tests call it before they make the
// page.
void setBreathingLights() {
    auto& item = SVUserInfoData::sharedInstance().mouseInfoItem();
    item.setMouseType(72);
    item.setLightingEffectsMode(2);
    item.setLightingEffectsSpeed(3);
    item.setLightingEffectsBrightness(60);
    item.setLightingEffectsColor(4);
}

TEST_F(DevicePagesScreenshot, TheLightingPageInBreathingMode) {
    setBreathingLights();
    auto page = std::make_shared<PreferencesViewController>();
    shoot(*page, PreferencesViewController::kPageSize, "lighting-page-breathing.png", [] { return true; });
    // Breathing has a speed, so its slider must be usable in this mode. The check comes after
    // shoot(), when the view has been built.
    EXPECT_TRUE(page->sliderSpeed()->isEnabled());
}

// The grabs are named after the table's folder.
class DevicePagesInLanguage : public DevicePagesScreenshot,
                              public ::testing::WithParamInterface<std::string> {};

TEST_P(DevicePagesInLanguage, TheLightingAndDiagnosticsPages) {
    const auto& languages = SVLanguageManager::uiLanguages();
    // The lambda needs no capture because GetParam() is a static member of the parameter
    // interface.
    const auto chosen = std::find_if(languages.begin(), languages.end(),
                                     [](const auto& language) { return language.folder == GetParam(); });
    // An unknown folder must stop the test here: the subtraction below would otherwise give an
    // index one past the last language.
    ASSERT_NE(chosen, languages.end());
    // The index is the position in uiLanguages(). It is set before either page is made, so both
    // are built in the chosen language.
    SVLanguageManager::sharedInstance().setUiLanguageIndex(chosen - languages.begin());
    setBreathingLights();
    auto lighting = std::make_shared<PreferencesViewController>();
    // The temporary string behind c_str() lives until the whole call has ended, which is long
    // enough for shoot() to save the file.
    shoot(*lighting, PreferencesViewController::kPageSize, (GetParam() + "-lighting.png").c_str(),
          [] { return true; });
    // The failing transport has to be in place before the diagnostics page is made and sends its
    // requests.
    context.setService<platform::HttpTransport>(std::make_unique<FailingServer>(*loop));
    SVUserInfoData::sharedInstance().setMouseIsConnect(true);
    auto diagnostics = std::make_shared<SmartDetectionViewController>();
    shoot(*diagnostics, SmartDetectionViewController::kPageSize, (GetParam() + "-diagnostics.png").c_str(),
          [&] { return diagnostics->lineImageView3()->image()->name() == "5_line3_error_icon"; });
}

// The folder itself becomes the test's suffix. GoogleTest accepts letters, digits and underscores
// there, so a folder with a hyphen would need another name.
INSTANTIATE_TEST_SUITE_P(Languages, DevicePagesInLanguage, ::testing::Values("ja", "de", "ar"),
                         [](const auto& info) { return info.param; });

TEST_F(DevicePagesScreenshot, TheDiagnosticsPageWithTheServerLineInError) {
    context.setService<platform::HttpTransport>(std::make_unique<FailingServer>(*loop));
    SVUserInfoData::sharedInstance().setMouseIsConnect(true);
    auto page = std::make_shared<SmartDetectionViewController>();
    shoot(*page, SmartDetectionViewController::kPageSize, "diagnostics-server-error.png",
          [&] { return page->lineImageView3()->image()->name() == "5_line3_error_icon"; });
    // The failed probe must show on the third line without spilling over to the second, which
    // keeps its ordinary picture.
    EXPECT_EQ(page->lineImageView2()->image()->name(), "5_line2_icon");
}

TEST_F(DevicePagesScreenshot, TheAboutPaneAt42Percent) {
    SVUserInfoData::sharedInstance().setProductCode("114");
    SVUserInfoData::sharedInstance().mouseInfoItem().setFirmwareVersion("2.1");
    auto page = std::make_shared<SoftwareManagerViewController>();
    // Called for its effect, as the result is dropped: the page has its view before the two
    // notifications below are posted.
    page->view();
    auto& centre = context.notificationCenter();
    centre.post(devicenote::kUpdateOTAStatus);
    // The progress note follows the status note and carries 42.0, the percentage that the picture
    // is to show.
    centre.post(platform::Notification{devicenote::kUpdateOTAProgress, 42.0, {}});
    shoot(*page, SoftwareManagerViewController::kPageSize, "about-pane-42.png", [] { return true; });
}

} // namespace
} // namespace ui::qt::testing
