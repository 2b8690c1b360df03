// The one store of the user's settings and of the current state of the device, the server's per-model
// configuration and the sign-in. Twenty-three settings persist in the user defaults, written and flushed
// by their own setters; the remembered password persists in the credential store; the rest lives in
// memory and starts afresh at each launch.
#pragma once

#include "core/SVProperty.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class CredentialStore;
class UserDefaults;
} // namespace platform
class MouseSettingModel;
class SVLoginResultModel;
class SVMouseInfoItem;

using OptionalText = std::optional<std::string>;
// The keys of the attached model's layout; the store and the key-function page share one list and change
// its leaves in place.
using MouseSettingList = std::vector<MouseSettingModel>;

class SVUserInfoData {
public:
    SVUserInfoData();
    virtual ~SVUserInfoData();
    SVUserInfoData(const SVUserInfoData&) = delete;
    SVUserInfoData& operator=(const SVUserInfoData&) = delete;

    static SVUserInfoData& sharedInstance();

    // --- persisted settings ---
    // The held key, or (when none is held) the deployment's fall-back for the receiver's edition.
    std::string appKey();
    void setAppKey(OptionalText value);
    bool bootUpSwitch() const { return bootUpSwitch_; }
    void setBootUpSwitch(bool value);
    bool wordInputSwitch() const { return wordInputSwitch_; }
    void setWordInputSwitch(bool value);
    bool screenshotsTranslateSwitch() const { return screenshotsTranslateSwitch_; }
    void setScreenshotsTranslateSwitch(bool value);
    bool punctuationSwitch() const { return punctuationSwitch_; }
    void setPunctuationSwitch(bool value);
    bool compatibleModeSwitch() const { return compatibleModeSwitch_; }
    void setCompatibleModeSwitch(bool value);
    bool rgbSwitch() const { return rgbSwitch_; }
    void setRgbSwitch(bool value);
    std::int64_t voiceWakeUpIndex() const { return voiceWakeUpIndex_; }
    void setVoiceWakeUpIndex(std::int64_t value);
    // Folder prefix of saved screenshots, ending in "/"; the file name is appended directly.
    std::string screenshotsPath() const { return screenshotsPath_.value_or(std::string()); }
    void setScreenshotsPath(OptionalText value);
    bool voiceBroadcastSwitch() const { return voiceBroadcastSwitch_; }
    void setVoiceBroadcastSwitch(bool value);
    bool rememberPasswordSwitch() const { return rememberPasswordSwitch_; }
    void setRememberPasswordSwitch(bool value);
    const std::string& account() const { return account_; }
    void setAccount(const OptionalText& value);
    const std::string& password() const { return password_; }
    void setPassword(const OptionalText& value);
    const OptionalText& xunFeiAppId() const { return xunFeiAppId_; }
    void setXunFeiAppId(OptionalText value);
    const OptionalText& xunFeiAppKey() const { return xunFeiAppKey_; }
    void setXunFeiAppKey(OptionalText value);
    std::int64_t laserPenVoiceFunctionIndex() const { return laserPenVoiceFunctionIndex_; }
    void setLaserPenVoiceFunctionIndex(std::int64_t value);
    std::int64_t lowPowerNum() const { return lowPowerNum_; }
    void setLowPowerNum(std::int64_t value);
    const OptionalText& IFlytekChip_FirmwareVersion() const { return IFlytekChip_FirmwareVersion_; }
    void setIFlytekChip_FirmwareVersion(const OptionalText& value);
    const OptionalText& IFlytekChip_ID() const { return IFlytekChip_ID_; }
    void setIFlytekChip_ID(const OptionalText& value);
    const OptionalText& IFlytekChip_DeviceID() const { return IFlytekChip_DeviceID_; }
    void setIFlytekChip_DeviceID(const OptionalText& value);
    const OptionalText& IFlytekChip_AuthDataStr() const { return IFlytekChip_AuthDataStr_; }
    void setIFlytekChip_AuthDataStr(const OptionalText& value);
    const OptionalText& IFlytekChip_token() const { return IFlytekChip_token_; }
    void setIFlytekChip_token(const OptionalText& value);
    const OptionalText& IFlytekChip_tokenExpireAt() const { return IFlytekChip_tokenExpireAt_; }
    void setIFlytekChip_tokenExpireAt(const OptionalText& value);
    bool longVoiceModeSwitch() const { return longVoiceModeSwitch_; }
    void setLongVoiceModeSwitch(bool value);

    // --- derived ---
    // The device record, created on first read.
    SVMouseInfoItem& mouseInfoItem();
    // The held product code; when nil or empty, the record's model code, held from then on.
    std::string productCode();
    void setProductCode(OptionalText value) { productCode_ = std::move(value); }
    bool isConnect() const { return mouseIsConnect_ || bleConnect_; }
    // Dictation goes to the speech vendor's engine: one is installed, long-voice mode is off and Chinese or
    // US English is selected.
    bool isIFlyAsr() const;
    // The models for which the model-info request, key functions and AI page are left out.
    bool isDisableDevice();
    // Plain flags that only some callers set; the getters above never read them.
    void setIsConnect(bool value) { isConnectFlag_ = value; }
    void setIsIFlyAsr(bool value) { isIFlyAsrFlag_ = value; }
    void setIsDisableDevice(bool value) { isDisableDeviceFlag_ = value; }

    // --- in memory ---
    SV_PROPERTY(bool, usbInsert, setUsbInsert, false)
    SV_PROPERTY(bool, usbConnect, setUsbConnect, false)
    SV_PROPERTY(bool, mouseIsConnect, setMouseIsConnect, false)
    SV_PROPERTY(bool, bleConnect, setBleConnect, false)
    SV_PROPERTY(std::int64_t, chipPlan, setChipPlan, 0)
    SV_PROPERTY(bool, isSupportKeySetting, setIsSupportKeySetting, false)
    SV_PROPERTY(bool, isNeedMouseInfo, setIsNeedMouseInfo, false)
    SV_PROPERTY(std::int64_t, productType, setProductType, 0)
    SV_PROPERTY(std::int64_t, samplingRate, setSamplingRate, 0)
    SV_PROPERTY(std::int64_t, reportRate, setReportRate, 0)
    SV_PROPERTY(bool, funcSwitch, setFuncSwitch, true)
    SV_PROPERTY(OptionalText, deviceName, setDeviceName, std::nullopt)
    SV_PROPERTY(OptionalText, blueDeviceMac, setBlueDeviceMac, std::nullopt)
    SV_PROPERTY(OptionalText, region, setRegion, std::nullopt)
    SV_PROPERTY(OptionalText, sno, setSno, std::nullopt)
    SV_PROPERTY(OptionalText, chatGPTURL, setChatGPTURL, std::nullopt)
    SV_PROPERTY(bool, isLaser, setIsLaser, false)
    SV_PROPERTY(bool, isVoice, setIsVoice, false)
    SV_PROPERTY(bool, isIFlytekChip, setIsIFlytekChip, false)
    // Whole Unix seconds taken when the speech chip's authorisation data was last asked for.
    SV_PROPERTY(std::uint64_t, IFlytekChip_time, setIFlytekChip_time, 0)
    SV_PROPERTY(bool, isAmbientLightSwitch, setIsAmbientLightSwitch, false)
    SV_PROPERTY(std::optional<nlohmann::ordered_json>, reportRateArr, setReportRateArr, std::nullopt)
    SV_PROPERTY(std::optional<nlohmann::ordered_json>, serviceDpiArr, setServiceDpiArr, std::nullopt)
    SV_PROPERTY(OptionalText, serviceGPTS, setServiceGPTS, std::nullopt)
    SV_PROPERTY(bool, isHaveGPT, setIsHaveGPT, false)
    SV_PROPERTY(bool, isForceGetRequest, setIsForceGetRequest, false)
    SV_PROPERTY(std::uint64_t, keyAction, setKeyAction, 0)
    SV_PROPERTY(bool, isLogin, setIsLogin, false)
    SV_PROPERTY(std::shared_ptr<SVLoginResultModel>, loginResult, setLoginResult, nullptr)
    SV_PROPERTY(bool, isNeedUpLoadBurnerInfo, setIsNeedUpLoadBurnerInfo, false)
    SV_PROPERTY(bool, isScreenshotsTranslate, setIsScreenshotsTranslate, false)
    SV_PROPERTY(OptionalText, lastPasteboardContent, setLastPasteboardContent, std::nullopt)
    SV_PROPERTY(OptionalText, pasteboardContent, setPasteboardContent, std::nullopt)
    SV_PROPERTY(bool, isManualSendCopy, setIsManualSendCopy, false)
    SV_PROPERTY(std::int64_t, recordStatus, setRecordStatus, 0)
    SV_PROPERTY(bool, checkMicSwitch, setCheckMicSwitch, false)
    SV_PROPERTY(bool, semanticSwitch, setSemanticSwitch, false)
    SV_PROPERTY(OptionalText, mouseOTAFilePath, setMouseOTAFilePath, std::nullopt)
    SV_PROPERTY(OptionalText, dongleOTAFilePath, setDongleOTAFilePath, std::nullopt)
    SV_PROPERTY(std::shared_ptr<MouseSettingList>, mouseSettingArr, setMouseSettingArr, nullptr)

public:
    // --- DPI steps ---
    // Chooses the step list for the sensor type the device reports: the server's list on chip family 6
    // when it has one, else the built-in list; a type the tables do not list keeps the previous choice.
    void setMouseDpiArrayWithType(std::uint64_t sensorType);
    // The list chosen last, or the four default steps while none has been chosen.
    std::vector<std::string> getMouseDpiArray() const;
    // The device's DPI command carries the list index, which is the DPI number itself.
    std::int64_t getIndexWithDpiNum(std::int64_t dpiNum) const { return dpiNum; }
    std::int64_t getDpiNumWithIndex(std::int64_t index) const { return index; }
    SV_PROPERTY(std::optional<std::vector<std::string>>, dpiArray, setDpiArray, std::nullopt)

public:
    // --- speech-chip authorisation ---
    // Collects the chunks of the chip's authorisation data.
    std::vector<std::uint8_t>& IFlytekChip_AuthData() { return IFlytekChip_AuthData_; }

private:
    void readStoredSettings();
    void adoptLegacyPassword();
    void followLegacyPassword(bool keyringHoldsIt);
    // Rule B: a switch or number is written only when it changes.
    template <class T> bool setChanged(T& held, T value, const char* key);
    // Rule E: a speech-chip text is written on every non-empty value; nil and empty are ignored.
    void setChipText(OptionalText& held, const OptionalText& value, const char* key);
    void setOnlyWhenDifferent(OptionalText& held, OptionalText value, const char* key);

    platform::UserDefaults& defaults_;
    platform::CredentialStore& credentials_;

    OptionalText appKey_;
    bool bootUpSwitch_ = false;
    bool wordInputSwitch_ = false;
    bool screenshotsTranslateSwitch_ = true;
    bool punctuationSwitch_ = false;
    bool compatibleModeSwitch_ = true;
    bool rgbSwitch_ = true;
    std::int64_t voiceWakeUpIndex_ = 0;
    OptionalText screenshotsPath_;
    bool voiceBroadcastSwitch_ = false;
    bool rememberPasswordSwitch_ = false;
    std::string account_;
    std::string password_;
    OptionalText xunFeiAppId_;
    OptionalText xunFeiAppKey_;
    std::int64_t laserPenVoiceFunctionIndex_ = 0;
    std::int64_t lowPowerNum_ = 10;
    OptionalText IFlytekChip_FirmwareVersion_;
    OptionalText IFlytekChip_ID_;
    OptionalText IFlytekChip_DeviceID_;
    OptionalText IFlytekChip_AuthDataStr_;
    OptionalText IFlytekChip_token_;
    OptionalText IFlytekChip_tokenExpireAt_;
    bool longVoiceModeSwitch_ = true;

    std::vector<std::uint8_t> IFlytekChip_AuthData_;
    std::shared_ptr<SVMouseInfoItem> mouseInfoItem_;
    OptionalText productCode_;
    bool isConnectFlag_ = false;
    bool isIFlyAsrFlag_ = false;
    bool isDisableDeviceFlag_ = false;
};
