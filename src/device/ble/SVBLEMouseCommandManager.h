// Speaks the device command protocol to the mouse over Bluetooth LE: one builder per command handed to the
// link, the parser of every value the mouse notifies (frames, voice audio) and the firmware transfer.
#pragma once

#include "device/audio/ImaAdpcm.h"
#include "device/protocol/FirmwareFile.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

class BleFrameReader;

class SVBLEMouseCommandManager {
public:
    virtual ~SVBLEMouseCommandManager() = default;
    static SVBLEMouseCommandManager& sharedInstance();

    // --- command frames, written with response ---
    virtual void sendGetMouseInfoData();
    virtual void sendOpenMicData();
    virtual void sendCloseMicData();
    virtual void sendOpenLedData();
    virtual void sendCloseLedData();
    virtual void sendOpenPopUpWebSiteData();
    virtual void sendClosePopUpWebSiteData();
    virtual void sendSetDpiData(std::int64_t index);
    virtual void sendOpenRGBLogoLEDData();
    virtual void sendCloseRGBLogoLEDData();
    // A keyboard chord: the modifier byte of a keyboard report and a key usage (Command+V is 0x08, 0x19).
    virtual void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2);
    virtual void sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                      std::int64_t mode, std::int64_t mouseType, std::int64_t websiteType);
    virtual void sendGetLightingEffectsModeData();
    virtual void sendGetLightingEffectsBrightnessData();
    virtual void sendGetLightingEffectsSpeedData();
    virtual void sendGetLightingEffectsColorData();
    virtual void sendGetMouseLeftOrRightHandBehavior();
    virtual void sendSetLightingEffectsModeData(std::int64_t value);
    virtual void sendSetLightingEffectsBrightnessData(std::int64_t value);
    virtual void sendSetLightingEffectsSpeedData(std::int64_t value);
    virtual void sendSetLightingEffectsColorData(std::int64_t value);
    virtual void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value);
    // The acknowledgement of every incoming frame.
    virtual void sendGetReceiveData();

    // --- presentation-pointer frames: USB receiver reports, so over Bluetooth LE they reach no mouse ---
    virtual void sendLaserPenDpiData(std::int64_t value);
    virtual void sendLaserPenShakeEffectData(double seconds);
    virtual void sendLaserPenModeData(std::int64_t mode);
    virtual void sendLaserPenEnterMouseStatusData();
    virtual void sendLaserPenQuitMouseStatusData();

    // --- firmware frames, written without response ---
    virtual void sendStartOTAData();
    virtual void sendCancelOTAData();
    // The chunk at `currentOTAIndex` of the file the transfer read when it started, or the end frame once
    // every chunk went out.
    virtual void sendOTAFileData();
    virtual void sendEndOTAData();

    // 4D LEN CMD parameters… 4C, each parameter as its low 8 bits.
    static std::vector<std::uint8_t> commandFrame(std::uint8_t command,
                                                  std::initializer_list<std::int64_t> parameters = {});

    // --- incoming values ---
    using Completion = std::function<void(std::int64_t event, std::int64_t status)>;
    // Every value the mouse notifies: a frame (acknowledged and acted on) or voice audio. The completion
    // is never called.
    virtual void eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data, const Completion& complete);

    // The mouse is sending voice audio over this link.
    bool isStartVoice() const { return isStartVoice_; }
    void setIsStartVoice(bool value) { isStartVoice_ = value; }
    // The press code reported when the voice stream starts or ends.
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    std::int64_t currentOTAIndex() const { return currentOTAIndex_; }
    std::int64_t otaDataTotalLength() const { return otaDataTotalLength_; }
    std::int64_t otaDataChecksum() const { return otaDataChecksum_; }
    const std::vector<std::uint8_t>& audioData() const { return audioData_; }
    const std::vector<std::uint8_t>& encodeData() const { return encodeData_; }

private:
    using FrameHandler = void (SVBLEMouseCommandManager::*)(const BleFrameReader& frame);
    struct FrameRow;
    static const FrameRow* findFrame(std::uint8_t command);

    void sendCommand(std::uint8_t command, std::initializer_list<std::int64_t> parameters = {});
    void sendOTAFrame(std::span<const std::uint8_t> frame);
    void sendPointerFrame(std::initializer_list<std::uint8_t> frame);

    // Frames (SVBLEMouseCommandManager+Frames.cpp).
    void handleFrame(const BleFrameReader& frame);
    void askDeviceInfo(const BleFrameReader& frame);
    void handleKey(const BleFrameReader& frame);
    void handleOTACancel(const BleFrameReader& frame);
    void handleLightingMode(const BleFrameReader& frame);
    void handleLightingModeSet(const BleFrameReader& frame);
    void handleLightingBrightness(const BleFrameReader& frame);
    void handleLightingBrightnessSet(const BleFrameReader& frame);
    void handleLightingSpeed(const BleFrameReader& frame);
    void handleLightingSpeedSet(const BleFrameReader& frame);
    void handleLightingColor(const BleFrameReader& frame);
    void handleLightingColorSet(const BleFrameReader& frame);
    void handleHandedness(const BleFrameReader& frame);
    void handleHandednessSet(const BleFrameReader& frame);
    void handlePointerEffect(const BleFrameReader& frame);
    void handlePointerVoiceKey(const BleFrameReader& frame);
    void handlePointerModeKey(const BleFrameReader& frame);
    void handlePointerCommandKey(const BleFrameReader& frame);
    // Key setting off: the microphone follows the key, the press code waits for the voice frames.
    void keyDown(std::int64_t typingCode, std::int64_t translateCode);
    void keyUp(std::int64_t typingCode, std::int64_t translateCode);
    void keyToggle();
    void modeSwitch();

    // Device information (SVBLEMouseCommandManager+DeviceInfo.cpp).
    void handleDeviceInfo(const BleFrameReader& frame);
    bool regularDeviceInfo(const BleFrameReader& frame);
    bool bt52DeviceInfo(const BleFrameReader& frame);

    // Voice audio (SVBLEMouseCommandManager+Voice.cpp).
    void handleVoiceStart(const BleFrameReader& frame);
    void handleVoiceEnd(const BleFrameReader& frame);
    void handleVoiceData(std::span<const std::uint8_t> data);
    void decodeVoice(std::span<const std::uint8_t> codes);
    void handOverBatch(bool stillRecording);

    // Firmware transfer (SVBLEMouseCommandManager+OTA.cpp).
    void handleOTAStart(const BleFrameReader& frame);
    void handleOTAChunkAck(const BleFrameReader& frame);
    void handleOTAEnd(const BleFrameReader& frame);
    // Reads the mouse's firmware file afresh into `otaImage_`; false, once the user was told, when there
    // is nothing to send.
    bool loadOTAImage();
    // A transfer that cannot go on after its start: the mouse is told to leave its update mode.
    void abandonOTATransfer(const std::string& why);
    // False when the link refused the chunk (down, or the chunk longer than one write carries).
    bool sendChunk(std::span<const std::uint8_t> data);

    AdpcmState state_;
    bool isStartVoice_ = false;
    std::int64_t pressType_ = 0;
    std::vector<std::uint8_t> audioData_;
    std::vector<std::uint8_t> encodeData_;
    std::int64_t currentOTAIndex_ = 0;
    std::int64_t otaDataTotalLength_ = 0;
    std::int64_t otaDataChecksum_ = 0;
    // The file of the transfer under way, read when the mouse accepted the start.
    std::optional<FirmwareImage> otaImage_;
};
