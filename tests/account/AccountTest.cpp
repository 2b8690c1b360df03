#include "AccountTest.h"

#include "core/SVLanguageManager.h"

void AccountTest::changeLanguage(int index) {
    SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
    context.notificationCenter().post("kUpdateTitleNotification");
    ui.settle();
}
