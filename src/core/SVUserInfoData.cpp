#include "core/SVUserInfoData.h"

#include "General/QZKit/QZFieldTraits.h"
#include "account/SVLoginResultModel.h"
#include "core/SVDpiStepTable.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "device/usb/HIDDevice.h"
#include "platform/dictation/DictationEngine.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kAppKey = "appKey";
constexpr const char* kBootUpSwitch = "bootUpSwitchKey";
constexpr const char* kWordInputSwitch = "wordInputSwitchKey";
constexpr const char* kScreenshotsTranslateSwitch = "screenshotsTranslateSwitchKey";
constexpr const char* kPunctuationSwitch = "punctuationSwitchKey";
constexpr const char* kCompatibleModeSwitch = "compatibleModeSwitchKey";
constexpr const char* kRgbSwitch = "rgbSwitchKey";
constexpr const char* kVoiceWakeUpIndex = "voiceWakeUpIndexKey";
constexpr const char* kScreenshotsPath = "screenshotsPathKey";
constexpr const char* kVoiceBroadcastSwitch = "voiceBroadcastSwitchKey";
constexpr const char* kRememberPasswordSwitch = "rememberPasswordSwitchKey";
constexpr const char* kAccount = "accountKey";
constexpr const char* kLegacyPassword = "passwordKey";
constexpr const char* kXunFeiAppId = "xunFeiAppId";
constexpr const char* kXunFeiAppKey = "xunFeiAppKey";
constexpr const char* kLaserPenVoiceFunctionIndex = "laserPenVoiceFunctionIndexKey";
constexpr const char* kLowPowerNum = "lowPowerNumKey";
constexpr const char* kChipFirmwareVersion = "IFlytekChip_FirmwareVersionKey";
constexpr const char* kChipID = "IFlytekChip_IDKey";
constexpr const char* kChipDeviceID = "IFlytekChip_DeviceIDKey";
constexpr const char* kChipAuthDataStr = "IFlytekChip_AuthDataStrKey";
constexpr const char* kChipToken = "IFlytekChip_tokenKey";
constexpr const char* kChipTokenExpireAt = "IFlytekChip_tokenExpireAtKey";
constexpr const char* kLongVoiceModeSwitch = "longVoiceModeSwitchKey";

// Deployment settings holding the shipped fall-back app keys, by receiver edition.
std::string fallbackAppKeySetting(std::uint64_t mouseSource) {
    switch (mouseSource) {
    case 1:
        return "appKey.source1";
    case 2:
        return "appKey.source2";
    default:
        return "appKey.default";
    }
}

// The server's list is taken as it comes, entry for entry, because the device's DPI command carries a
// position in it: texts as they are, a bare number as the step text it stands for ("1600dpi"), and
// anything else as the kit's text of it (an empty text, with a log line, where there is none).
std::vector<std::string> serverDpiSteps(const std::optional<nlohmann::ordered_json>& list) {
    std::vector<std::string> steps;
    if (!list || !list->is_array()) {
        if (list && !list->is_null()) platform::Log::write("the server's DPI list is not a list; ignored");
        return steps;
    }
    for (const auto& entry : *list) {
        std::string step;
        if (!QZFieldTextFromJson(entry, step))
            platform::Log::write("a DPI entry of the server is no text: " + entry.dump());
        else if (entry.is_number())
            step += "dpi";
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace

SVUserInfoData& SVUserInfoData::sharedInstance() {
    return platform::Context::current().shared<SVUserInfoData>();
}

SVUserInfoData::SVUserInfoData()
    : defaults_(platform::Context::current().userDefaults()),
      credentials_(platform::Context::current().credentialStore()) {
    readStoredSettings();
}

SVUserInfoData::~SVUserInfoData() = default;

void SVUserInfoData::readStoredSettings() {
    auto& d = defaults_;
    auto readBool = [&](const char* key, bool& held) {
        if (d.hasKey(key)) held = d.boolForKey(key);
    };
    auto readInteger = [&](const char* key, std::int64_t& held) {
        if (d.hasKey(key)) held = d.integerForKey(key);
    };
    auto& config = platform::Context::current().config();

    appKey_ = d.stringForKey(kAppKey);
    setFuncSwitch(true);
    readBool(kBootUpSwitch, bootUpSwitch_);
    readBool(kWordInputSwitch, wordInputSwitch_);
    readBool(kScreenshotsTranslateSwitch, screenshotsTranslateSwitch_);
    readBool(kPunctuationSwitch, punctuationSwitch_);
    readBool(kCompatibleModeSwitch, compatibleModeSwitch_);
    readBool(kRgbSwitch, rgbSwitch_);
    readInteger(kVoiceWakeUpIndex, voiceWakeUpIndex_);
    screenshotsPath_ = d.stringForKey(kScreenshotsPath);
    if (!screenshotsPath_) {
        // The default is held only, never written, so a later change of Documents still applies.
        const std::string folder = platform::Context::current().paths().documents() + "/Screenshots";
        std::error_code ignored;
        if (!std::filesystem::exists(folder, ignored)) platform::makeDirectories(folder);
        screenshotsPath_ = folder + "/";
    }
    readBool(kVoiceBroadcastSwitch, voiceBroadcastSwitch_);
    readBool(kRememberPasswordSwitch, rememberPasswordSwitch_);
    account_ = d.stringForKey(kAccount).value_or(std::string());
    password_ = credentials_.find(account_).value_or(std::string());
    adoptLegacyPassword();
    xunFeiAppId_ = d.hasKey(kXunFeiAppId) ? d.stringForKey(kXunFeiAppId) : config.value("xunFeiAppId");
    xunFeiAppKey_ = d.hasKey(kXunFeiAppKey) ? d.stringForKey(kXunFeiAppKey) : config.value("xunFeiAppKey");
    setBleConnect(false);
    setMouseIsConnect(false);
    readInteger(kLaserPenVoiceFunctionIndex, laserPenVoiceFunctionIndex_);
    readInteger(kLowPowerNum, lowPowerNum_);
    IFlytekChip_FirmwareVersion_ = d.stringForKey(kChipFirmwareVersion);
    IFlytekChip_ID_ = d.stringForKey(kChipID);
    IFlytekChip_DeviceID_ = d.stringForKey(kChipDeviceID);
    IFlytekChip_AuthDataStr_ = d.stringForKey(kChipAuthDataStr);
    IFlytekChip_token_ = d.stringForKey(kChipToken);
    IFlytekChip_tokenExpireAt_ = d.stringForKey(kChipTokenExpireAt);
    readBool(kLongVoiceModeSwitch, longVoiceModeSwitch_);
}

// Earlier installations kept the password in the user defaults in clear text. It moves into the
// credential store, and the clear copy goes only once the store has really taken it: without a keyring
// the old copy stays where it was rather than the password being lost. An empty old copy holds nothing
// to move and never hides what the keyring holds.
void SVUserInfoData::adoptLegacyPassword() {
    const auto legacy = defaults_.stringForKey(kLegacyPassword);
    if (!legacy) return;
    if (!legacy->empty()) password_ = *legacy;
    const bool moved = legacy->empty() || credentials_.store(account_, password_);
    if (!moved)
        platform::Log::write(
            "the remembered password could not be moved into the keyring; it stays where it was");
    followLegacyPassword(moved);
}

// While an old clear copy exists it follows every change of the password, so a password the user changed
// or cleared never comes back from it: it goes once the keyring holds the password (or there is none to
// hold), and without a keyring it carries the current one. No new clear copy is ever made.
void SVUserInfoData::followLegacyPassword(bool keyringHoldsIt) {
    const auto legacy = defaults_.stringForKey(kLegacyPassword);
    if (!legacy) return;
    if (keyringHoldsIt || password_.empty())
        defaults_.removeObjectForKey(kLegacyPassword);
    else if (*legacy != password_)
        defaults_.setString(kLegacyPassword, password_);
    else
        return;
    defaults_.synchronize();
}

template <class T> bool SVUserInfoData::setChanged(T& held, T value, const char* key) {
    if (held == value) return false;
    held = value;
    defaults_.setObjectAndSynchronize(key, value);
    return true;
}

void SVUserInfoData::setChipText(OptionalText& held, const OptionalText& value, const char* key) {
    if (!value || value->empty()) return;
    held = value;
    defaults_.setObjectAndSynchronize(key, *value);
}

void SVUserInfoData::setOnlyWhenDifferent(OptionalText& held, OptionalText value, const char* key) {
    if (held == value) return;
    held = std::move(value);
    defaults_.setObjectAndSynchronize(key, held ? nlohmann::json(*held) : nlohmann::json());
}

std::string SVUserInfoData::appKey() {
    if (appKey_) return *appKey_;
    return platform::Context::current().config().value(fallbackAppKeySetting(mouseInfoItem().mouseSource()));
}

void SVUserInfoData::setAppKey(OptionalText value) {
    appKey_ = std::move(value);
    defaults_.setObjectAndSynchronize(kAppKey, appKey_.value_or(std::string()));
}

void SVUserInfoData::setBootUpSwitch(bool value) {
    setChanged(bootUpSwitch_, value, kBootUpSwitch);
}
void SVUserInfoData::setWordInputSwitch(bool value) {
    setChanged(wordInputSwitch_, value, kWordInputSwitch);
}
void SVUserInfoData::setScreenshotsTranslateSwitch(bool value) {
    setChanged(screenshotsTranslateSwitch_, value, kScreenshotsTranslateSwitch);
}
void SVUserInfoData::setPunctuationSwitch(bool value) {
    setChanged(punctuationSwitch_, value, kPunctuationSwitch);
}
void SVUserInfoData::setCompatibleModeSwitch(bool value) {
    setChanged(compatibleModeSwitch_, value, kCompatibleModeSwitch);
}
void SVUserInfoData::setRgbSwitch(bool value) {
    setChanged(rgbSwitch_, value, kRgbSwitch);
}

void SVUserInfoData::setVoiceWakeUpIndex(std::int64_t value) {
    if (setChanged(voiceWakeUpIndex_, value, kVoiceWakeUpIndex)) HIDDevice::sharedManager().registerHotKey();
}

void SVUserInfoData::setScreenshotsPath(OptionalText value) {
    screenshotsPath_ = std::move(value);
    defaults_.setObjectAndSynchronize(kScreenshotsPath, screenshotsPath_.value_or(std::string()));
}

void SVUserInfoData::setVoiceBroadcastSwitch(bool value) {
    setChanged(voiceBroadcastSwitch_, value, kVoiceBroadcastSwitch);
}
void SVUserInfoData::setRememberPasswordSwitch(bool value) {
    setChanged(rememberPasswordSwitch_, value, kRememberPasswordSwitch);
}

// The password item belongs to the account, so a new account takes the remembered password with it
// instead of leaving it behind under the old one.
void SVUserInfoData::setAccount(const OptionalText& value) {
    const std::string next = value.value_or(std::string());
    if (next == account_) return;
    const bool moved = !password_.empty() && credentials_.store(next, password_);
    if (moved) credentials_.remove(account_);
    account_ = next;
    defaults_.setObjectAndSynchronize(kAccount, account_);
    followLegacyPassword(moved);
}

void SVUserInfoData::setPassword(const OptionalText& value) {
    const std::string next = value.value_or(std::string());
    if (next == password_) return;
    password_ = next;
    const bool kept =
        password_.empty() ? credentials_.remove(account_) : credentials_.store(account_, password_);
    followLegacyPassword(kept);
}

void SVUserInfoData::setXunFeiAppId(OptionalText value) {
    setOnlyWhenDifferent(xunFeiAppId_, std::move(value), kXunFeiAppId);
}
void SVUserInfoData::setXunFeiAppKey(OptionalText value) {
    setOnlyWhenDifferent(xunFeiAppKey_, std::move(value), kXunFeiAppKey);
}

void SVUserInfoData::setLaserPenVoiceFunctionIndex(std::int64_t value) {
    setChanged(laserPenVoiceFunctionIndex_, value, kLaserPenVoiceFunctionIndex);
}
void SVUserInfoData::setLowPowerNum(std::int64_t value) {
    setChanged(lowPowerNum_, value, kLowPowerNum);
}

void SVUserInfoData::setIFlytekChip_FirmwareVersion(const OptionalText& value) {
    setChipText(IFlytekChip_FirmwareVersion_, value, kChipFirmwareVersion);
}
void SVUserInfoData::setIFlytekChip_ID(const OptionalText& value) {
    setChipText(IFlytekChip_ID_, value, kChipID);
}
void SVUserInfoData::setIFlytekChip_DeviceID(const OptionalText& value) {
    setChipText(IFlytekChip_DeviceID_, value, kChipDeviceID);
}
void SVUserInfoData::setIFlytekChip_AuthDataStr(const OptionalText& value) {
    setChipText(IFlytekChip_AuthDataStr_, value, kChipAuthDataStr);
}
void SVUserInfoData::setIFlytekChip_token(const OptionalText& value) {
    setChipText(IFlytekChip_token_, value, kChipToken);
}
void SVUserInfoData::setIFlytekChip_tokenExpireAt(const OptionalText& value) {
    setChipText(IFlytekChip_tokenExpireAt_, value, kChipTokenExpireAt);
}

void SVUserInfoData::setLongVoiceModeSwitch(bool value) {
    setChanged(longVoiceModeSwitch_, value, kLongVoiceModeSwitch);
}

SVMouseInfoItem& SVUserInfoData::mouseInfoItem() {
    if (!mouseInfoItem_) mouseInfoItem_ = std::make_shared<SVMouseInfoItem>();
    return *mouseInfoItem_;
}

std::string SVUserInfoData::productCode() {
    if (!productCode_ || productCode_->empty()) productCode_ = std::to_string(mouseInfoItem().mouseType());
    return *productCode_;
}

bool SVUserInfoData::isIFlyAsr() const {
    if (longVoiceModeSwitch_ || !platform::Context::current().hasService<platform::DictationEngine>())
        return false;
    const std::string code = SVLanguageManager::sharedInstance().readAudioLanguageCode();
    return code.starts_with("ZH") || code == "EN_US";
}

bool SVUserInfoData::isDisableDevice() {
    static constexpr std::int64_t kModels[] = {328, 282, 370, 412};
    const std::int64_t model = platform::integerValue(productCode());
    return std::find(std::begin(kModels), std::end(kModels), model) != std::end(kModels);
}

void SVUserInfoData::setMouseDpiArrayWithType(std::uint64_t sensorType) {
    if (chipPlan() == 6) {
        if (auto steps = serverDpiSteps(serviceDpiArr()); !steps.empty()) {
            setDpiArray(std::move(steps));
            return;
        }
    }
    if (auto steps = SVDpiStepTable::steps(chipPlan(), sensorType)) setDpiArray(std::move(steps));
}

std::vector<std::string> SVUserInfoData::getMouseDpiArray() const {
    if (dpiArray()) return *dpiArray();
    return {"800dpi", "1000dpi", "1200dpi", "1600dpi"};
}
