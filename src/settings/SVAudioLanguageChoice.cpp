#include "settings/SVAudioLanguageChoice.h"

#include "core/SVLanguageManager.h"
#include "platform/foundation/Context.h"
#include "settings/SettingsNotifications.h"

namespace svsetting {

void reloadAudioLanguages(SVPopUpButton& popUp) {
    auto& languages = SVLanguageManager::sharedInstance();
    popUp.setItemsArr(languages.readAudioLanguageNameList());
    popUp.setSelectIndex(static_cast<std::int64_t>(languages.audioLanguageIndex()));
}

void pickAudioLanguage(std::int64_t index) {
    SVLanguageManager::sharedInstance().setAudioLanguageIndex(static_cast<std::uint64_t>(index));
    platform::Context::current().notificationCenter().post(settingsnote::kUpdateInputAudio);
}

} // namespace svsetting
