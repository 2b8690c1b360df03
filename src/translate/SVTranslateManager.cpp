#include "translate/SVTranslateManager.h"

#include "General/QZKit/NSImage+QZ.h"
#include "core/SVLanguageManager.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVHttpRequestManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "shell/SVPopupWindowTool.h"
#include "translate/SVSnip.h"
#include "voice/SVAudioMonitorService.h"

SVTranslateManager& SVTranslateManager::sharedInstance() {
    return platform::Context::current().shared<SVTranslateManager>();
}

void SVTranslateManager::snipTranslate() {
    SVSnip::sharedInstance().startSnip();
}

void SVTranslateManager::hyperTranslate() {
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(false);
    SVPopupWindowTool::sharedInstance().setIsScreenshotsOCR(false);
    const std::optional<std::string> selection = SVUserInfoData::sharedInstance().pasteboardContent();
    if (!selection || !SVToolManager::isHaveText(*selection)) return;
    fanText_ = *selection;
    SVPopupWindowTool::sharedInstance().showTranslateWindowFanText(fanText_, "");
    translateText(fanText_);
}

void SVTranslateManager::translateText(const std::string& text) {
    SVLanguageManager& languages = SVLanguageManager::sharedInstance();
    if (SVUserInfoData::sharedInstance().isScreenshotsTranslate())
        // Asked again from the window, the recognised text's language is left to the server to find.
        translate(text, "", languages.readToScreenshotsTranslateLanguageCode());
    else
        translate(text, languages.readFromHyperTranslateLanguageCode(),
                  languages.readToHyperTranslateLanguageCode());
}

void SVTranslateManager::translate(const std::string& text, const std::string& from, const std::string& to) {
    SVAudioMonitorService::sharedInstance().requestTranslateText(
        text, from, to, [this, text](bool, const std::string& result) {
            platform::Context::current().runLoop().runOnMain([this, text, result] {
                yiText_ = result;
                SVPopupWindowTool::sharedInstance().showTranslateWindowFanText(text, result);
            });
        });
}

void SVTranslateManager::translateImage(const std::optional<ui::Image>& image) {
    if (!image) return;
    SVHttpRequestManager::sharedInstance().brellixOcrWithBase64ImageData(
        NSImageQZ::qz_PNGData(*image), [this](bool success, const SVHttpResult& result) {
            const auto* reply = std::get_if<nlohmann::ordered_json>(&result);
            if (!success || !reply || !reply->is_string()) {
                platform::Log::write("screenshot text recognition failed; nothing is shown");
                return;
            }
            const std::string words = reply->get<std::string>();
            platform::Context::current().runLoop().runOnMain([this, words] {
                fanText_ = words;
                SVPopupWindowTool::sharedInstance().showTranslateWindowFanText(words, "");
                if (SVPopupWindowTool::sharedInstance().isScreenshotsOCR()) return;
                SVLanguageManager& languages = SVLanguageManager::sharedInstance();
                translate(words, languages.readToScreenshotsTranslateFromLanguageCode(),
                          languages.readToScreenshotsTranslateLanguageCode());
            });
        });
}
