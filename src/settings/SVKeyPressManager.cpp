#include "settings/SVKeyPressManager.h"

#include "core/MouseSettingModel.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/TextNumber.h"

namespace {

// This product's function switch turns every key of the mouse off.
constexpr std::int64_t kSwitchedProduct = 260;

} // namespace

SVKeyPressManager::SVKeyPressManager()
    : recognizer_(platform::Context::current().runLoop(), [this](std::uint64_t kind) {
          handlePressKeyEvent(static_cast<std::int64_t>(kind), kCentreKey);
      }) {
    SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
    // A release that never comes (the mouse went away with the key down) must not delete for ever.
    auto& center = platform::Context::current().notificationCenter();
    for (const char* name : {devicenote::kUSBRemove, devicenote::kBleDisConnect})
        observers_.add(
            center.addObserver(name, [this](const platform::Notification&) { invalidateDelTimer(); }));
}

SVKeyPressManager& SVKeyPressManager::sharedInstance() {
    return platform::Context::current().shared<SVKeyPressManager>();
}

void SVKeyPressManager::startCenterMouseMonitor() {
    // Raw desktop events include our own windows', so one press reaches the recogniser once.
    const auto down = platform::eventMaskFor(platform::EventType::OtherMouseDown);
    const auto up = platform::eventMaskFor(platform::EventType::OtherMouseUp);
    if (!centerMouseDownMonitor_)
        centerMouseDownMonitor_ =
            QZEventMonitor::bothMonitorWithEvent(down, [this](const platform::InputEvent&) {
                invalidateDelTimer();
                recognizer_.buttonDown();
            });
    if (!centerMouseUpMonitor_)
        centerMouseUpMonitor_ = QZEventMonitor::bothMonitorWithEvent(
            up, [this](const platform::InputEvent&) { recognizer_.buttonUp(); });
    centerMouseDownMonitor_->start();
    centerMouseUpMonitor_->start();
}

void SVKeyPressManager::handlePressKeyEvent(std::int64_t pressEvent, std::int64_t keyType) {
    // Any new press ends a repeating Delete whose release was lost; the Delete's own presses start it anew.
    invalidateDelTimer();
    auto& user = SVUserInfoData::sharedInstance();
    if (platform::integerValue(user.productCode()) == kSwitchedProduct && !user.funcSwitch()) return;
    const auto kind = static_cast<std::uint64_t>(pressEvent);
    const std::uint64_t lookupKind =
        kind == SVPressRecognizer::kLongRelease ? SVPressRecognizer::kLongPress : kind;
    std::uint64_t operation = 0;
    std::string attr0;
    // Every marked action is taken in turn, so the last one in the layout wins.
    if (const auto layout = user.mouseSettingArr())
        for (const auto& keyModel : *layout) {
            if (keyModel.keyType() != static_cast<std::uint64_t>(keyType)) continue;
            for (const auto& pressModel : keyModel.childs()) {
                if (pressModel.keyPressType() != lookupKind) continue;
                for (const auto& action : pressModel.childs())
                    if (action.first() == "1") {
                        operation = action.operationType();
                        attr0 = action.attr0().value_or("");
                    }
            }
        }
    user.setKeyAction(operation);
    if (operation >= kOperationCount) return;
    const OperationRow& row = kOperations[operation];
    if (!row.run || (kind == SVPressRecognizer::kLongRelease && !row.onRelease)) return;
    (this->*row.run)(Press{kind, static_cast<std::uint64_t>(keyType), std::move(attr0)});
}
