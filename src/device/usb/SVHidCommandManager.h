// Speaks the device command protocol to the mouse and its USB receiver: one builder per command, laid out
// for the receiver's chip family and handed to the report writer, the poll that keeps asking whether the
// mouse behind the receiver is still there, and the parser of every frame the receiver sends.
#pragma once

#include "device/audio/ImaAdpcm.h"
#include "device/protocol/FirmwareFile.h"
#include "device/usb/HidCommandFrames.h"
#include "platform/runloop/Timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class HidFrameReader;

class SVHidCommandManager {
public:
    SVHidCommandManager();
    virtual ~SVHidCommandManager() = default;
    static SVHidCommandManager& sharedInstance();

    // --- commands with a layout per chip plan ---
    // Asks for the device information, or first for the connection while the mouse is not known to be there.
    virtual void sendGetMouseInfoData();
    virtual void sendOpenMicData();
    virtual void sendCloseMicData();
    virtual void sendOpenLedData();
    virtual void sendCloseLedData();
    virtual void sendOpenPopUpWebSiteData();
    virtual void sendClosePopUpWebSiteData();
    virtual void sendSetDpiData(std::int64_t index);
    virtual void sendSearchMouseConnectStatusData();
    // A keyboard chord: the modifier byte of a keyboard report and a key usage (Command+V is 0x08, 0x19).
    virtual void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2);
    virtual void sendGetReceiveData();
    virtual void modifyReturnRate(std::int64_t rate);
    virtual void sendGetMouseSN();
    virtual void sendGetDeviceFireware();
    virtual void sendSetProductMode(std::int64_t mode);
    // Refused with a log line when the text does not fit the report or is not a serial number's ASCII.
    virtual void sendSetSNData(const std::string& text);

    // --- chip plan 2 only ---
    virtual void sendOpenRGBLogoLEDData();
    virtual void sendCloseRGBLogoLEDData();
    virtual void sendGetDongleInfo();
    virtual void sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                      std::int64_t mode, std::int64_t mouseType, std::int64_t websiteType);
    virtual void sendGetLightingEffectsModeData();
    virtual void sendSetLightingEffectsModeData(std::int64_t value);
    virtual void sendGetLightingEffectsBrightnessData();
    virtual void sendSetLightingEffectsBrightnessData(std::int64_t value);
    virtual void sendGetLightingEffectsSpeedData();
    virtual void sendSetLightingEffectsSpeedData(std::int64_t value);
    virtual void sendGetLightingEffectsColorData();
    virtual void sendSetLightingEffectsColorData(std::int64_t value);
    virtual void sendGetMouseLeftOrRightHandBehavior();
    virtual void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value);
    virtual void sendLaserPenDpiData(std::int64_t value);
    virtual void sendLaserPenShakeEffectData(double seconds);
    virtual void sendLaserPenModeData(std::int64_t mode);
    virtual void sendLaserPenEnterMouseStatusData();
    virtual void sendLaserPenQuitMouseStatusData();
    virtual void sendResetKeyStatusData();

    // --- the same frame on every chip plan ---
    virtual void sendGetXunFeiChipDeviceInfoData();
    virtual void sendGetXunFeiChipAuthData();
    virtual void sendOpenRGBData();
    virtual void sendCloseRGBData();
    virtual void sendGetTelinkLaserPenInfoData();
    virtual void sendTelinkLaserPenEnterMouseStatusData();
    virtual void sendTelinkLaserPenQuitMouseStatusData();
    virtual void sendTelinkLaserPenOpenMicData();
    virtual void sendTelinkLaserPenCloseMicData();
    virtual void sendTelinkLaserPenOpenHardLaserData();
    virtual void sendTelinkLaserPenCloseHardLaserData();
    virtual void sendTelinkLaserPenOnlineData();
    virtual void sendTelinkLaserPenOffLineData();
    // The local date and time, packed for the pointer's clock.
    virtual void sendTelinkLaserPenCurrentTimeData();
    virtual void sendTelinkLaserPenCountdownData(std::int64_t seconds);
    virtual void sendCommandOperation();

    // --- chip plan 6 burner settings (nothing is sent on other plans) ---
    virtual void sendSetTelinkBurnerInfoMouseType(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoWebsiteType(std::int64_t value);
    virtual void sendSetTelinkBurnerInfozAudio_reat(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoIC_Direction(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoSN(const std::string& hexDigits);

    // --- firmware transfers (chip plan 2): start, one chunk per acknowledgement, end, cancel ---
    // The mouse's; on a remote control (device kind 4) each hands over to its remote-control twin.
    virtual void sendStartOTAData();
    virtual void sendOTAFileData();
    virtual void sendEndOTAData();
    virtual void sendCancelOTAData();
    // The receiver's own firmware; its chunks are numbered from 1.
    virtual void sendStartOTADongleData();
    virtual void sendOTADongleFileData();
    virtual void sendEndOTADongleData();
    virtual void sendCancelOTADongleData();
    virtual void sendStartOTARemoteControlData();
    virtual void sendOTAFileRemoteControlData();
    virtual void sendEndOTARemoteControlData();
    virtual void sendCancelOTARemoteControlData();

    // --- connection poll ---
    // (Re)starts the poll: every 5 s on chip plan 4, every 3 s on the others.
    virtual void startTimer();
    virtual void invalidateTimer();
    virtual void checkConnectStatus();
    bool isPolling() const { return timer_.isValid(); }

    // --- voice check: the acknowledgement frame once a second while it runs ---
    virtual void startCheckVoiceTimer();
    virtual void invalidateCheckVoiceTimer();
    bool isCheckingVoice() const { return checkVoiceTimer_.isValid(); }

    // --- incoming frames ---
    using FrameCompletion = std::function<void(std::int64_t command, std::int64_t status)>;
    // Every frame the mouse or its receiver sends, recognised by the chip plan and its leading bytes and
    // followed through to the store, the notifications and the replies. `complete`, when given, hears the
    // command and the (signed) status byte of each 4D-family frame after it was handled.
    virtual void eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data,
                                              const FrameCompletion& complete);

    // --- state shared by the builders, the transfers and the parser ---
    // The mouse is expected to send voice audio; the poll stays silent meanwhile.
    bool isStartVoice() const { return isStartVoice_; }
    void setIsStartVoice(bool value) { isStartVoice_ = value; }
    bool isPauseHandle() const { return isPauseHandle_; }
    void setIsPauseHandle(bool value) { isPauseHandle_ = value; }
    // The press code of the voice key in progress, as the parser produced it last.
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    // Voice bytes received and not yet decoded, and decoded audio not yet handed to the audio sink.
    std::vector<std::uint8_t>& audioData() { return audioData_; }
    std::vector<std::uint8_t>& encodeData() { return encodeData_; }
    std::int64_t lastNum() const { return lastNum_; }
    void setLastNum(std::int64_t value) { lastNum_ = value; }
    std::int64_t currentOTAIndex() const { return currentOTAIndex_; }
    void setCurrentOTAIndex(std::int64_t value) { currentOTAIndex_ = value; }
    std::int64_t otaDataTotalLength() const { return otaDataTotalLength_; }
    void setOtaDataTotalLength(std::int64_t value) { otaDataTotalLength_ = value; }
    std::int64_t otaDataChecksum() const { return otaDataChecksum_; }
    void setOtaDataChecksum(std::int64_t value) { otaDataChecksum_ = value; }

    // The state of the chip-plan-2 voice decoder, carried from packet to packet.
    AdpcmState msg;

    // --- voice audio ---
    // Reports of a separate voice interface: handed to the sink in batches of 1280 bytes.
    void handleVoiceData(std::span<const std::uint8_t> data);
    // Byte i of the source XOR byte i of the deployment's 104-byte descrambling table, for the bytes both
    // hold.
    static void descrambleVoicePacket(std::span<const std::uint8_t> source,
                                      std::span<std::uint8_t> destination);
    // The pointer's effect keys of the 4D protocol: 0x90 leaves the pointer mode, 0x92 shows or dismisses
    // the effect, 0x93 dismisses it.
    static void pointerEffectKey(std::uint8_t command);
    // The device-key code of a 4D-family key byte (keys 3 to 6), or none for a byte that is no key.
    static std::optional<std::int64_t> fourDKeyCode(std::uint8_t command);
    // How many bytes of voice audio the sink takes at once: the dictation language's "adpcm" format size,
    // or 1280.
    static std::size_t voiceBatchSize();

private:
    using FrameHandler = void (SVHidCommandManager::*)(const HidFrameReader& frame);
    struct FrameRow;
    struct CommandRow;
    static const std::vector<FrameRow>& frameRows();
    static const std::vector<CommandRow>& telinkCommandRows();
    static const std::vector<CommandRow>& fourDCommandRows();
    static const CommandRow* findCommand(const std::vector<CommandRow>& rows, std::uint8_t command);

    // Frame families (SVHidCommandManager+Frames.cpp).
    void handleFourDFrame(const HidFrameReader& frame, const FrameCompletion& complete);
    void handleTelinkFrame(const HidFrameReader& frame);
    void handlePlan4Frame(const HidFrameReader& frame);
    void handleDirectConnection(const HidFrameReader& frame);
    void handleTelinkStatus(const HidFrameReader& frame);
    void handleFourDStatus(const HidFrameReader& frame);
    void handleDeviceGone(const HidFrameReader& frame);
    void handleFourDDeviceGone(const HidFrameReader& frame);
    void handleClosePopUpRequest(const HidFrameReader& frame);
    void handleFacadeInfoRequest(const HidFrameReader& frame);
    void handleInfoRequest(const HidFrameReader& frame);
    void handleSerialRequest(const HidFrameReader& frame);

    // Connection steps: each acts only on a change. `site` keys the debounce of the information request.
    enum class InfoAsker { facade, usb };
    void connectStep(InfoAsker asker, const char* site);
    void disconnectStep();

    // Device-information replies (SVHidCommandManager+DeviceInfo.cpp).
    void handleTelinkDeviceInfo(const HidFrameReader& frame);
    void handleFourDDeviceInfo(const HidFrameReader& frame);
    void handlePlan4DeviceInfo(const HidFrameReader& frame);
    void handlePlan4Serial(const HidFrameReader& frame);
    void handlePlan4Firmware(const HidFrameReader& frame);
    // Each answers whether the reply was long enough to be taken.
    bool fourDMouseInfo(const HidFrameReader& reply);
    bool fourDKeyboardInfo(const HidFrameReader& reply);
    bool fourDBluetoothInfo(const HidFrameReader& reply);
    void correctAudioRate(bool sixteenKilohertz);
    // The tail that every chip-plan-6 and -7 reply shares: announcements, log line, microphone off.
    void finishTelinkDeviceInfo(const std::string& serial, std::uint64_t model);

    // Device key events (SVHidCommandManager+Keys.cpp).
    void handleTelinkKey(std::uint8_t command);
    void handleFourDKey(std::uint8_t command);
    void handlePlan4Key(const HidFrameReader& frame);
    void handlePointerEffect(const HidFrameReader& frame);
    void handlePointerVoiceKey(const HidFrameReader& frame);
    void handlePointerModeKey(const HidFrameReader& frame);
    void handlePointerCommandKey(const HidFrameReader& frame);
    // Where the command byte of a 4D-family frame sits: the Bluetooth 5.2 mouse sends no prefix before it.
    static std::size_t fourDCommandOffset();

    // Voice audio (SVHidCommandManager+Voice.cpp).
    void handleTelinkVoiceStart(const HidFrameReader& frame);
    void handleTelinkVoiceEnd(const HidFrameReader& frame);
    void handleFourDVoiceStart(const HidFrameReader& frame);
    void handleFourDVoiceEnd(const HidFrameReader& frame);
    void handleFourDVoicePacket(const HidFrameReader& frame);
    void handlePlan7VoicePacket(const HidFrameReader& frame);
    void handlePlan6VoicePacket(const HidFrameReader& frame);
    void handlePlan4VoicePacket(const HidFrameReader& frame);
    // A recording starts from empty buffers.
    void beginVoice();
    // Whether the voice comes from the computer's microphone; if so the voice key's press code is handed on.
    bool voiceFromMicrophone();
    // What goes into the sink's batch: the decoded PCM, or (chip plan 2) the codes themselves.
    enum class VoiceBatch { pcm, codes };
    using BlockDecoder =
        std::function<std::size_t(std::span<const std::uint8_t> block, std::span<std::int16_t> samples)>;
    // Decodes and delivers every whole block of `audioData` and keeps the rest.
    void decodeWholeBlocks(std::size_t blockSize, VoiceBatch batch, const BlockDecoder& decode);
    void deliverVoiceBlock(std::span<const std::uint8_t> pcm, std::span<const std::uint8_t> batch);
    void handOverBatch(bool stillRecording);

    // Firmware transfers (SVHidCommandManager+Firmware.cpp).
    struct FirmwareTarget;
    static const FirmwareTarget& mouseFirmware();
    static const FirmwareTarget& dongleFirmware();
    static const FirmwareTarget& remoteFirmware();
    // The transfer's firmware: read from the target's file on first use and kept until the transfer
    // ends, so every chunk and the totals come from one file. None (after the tip or the refusal) when
    // there is no file or it is not firmware.
    const FirmwareImage* firmwareImage(const FirmwareTarget& target);
    // Reads the target's file afresh before its start frame; false when there is nothing to send.
    bool prepareFirmware(const FirmwareTarget& target);
    // A transfer that cannot go on after its start: the device is told to leave its update mode where it
    // can be, and the poll watches it again.
    void abandonFirmwareTransfer(const FirmwareTarget& target);
    // A device acknowledged the start: the poll stops, and chunks count from `firstIndex`.
    void startFirmwareTransfer(std::int64_t firstIndex);
    // Sends the chunk `currentOTAIndex` names, or the end frame once every chunk is through.
    void sendFirmwareChunk(const FirmwareTarget& target);
    void sendFirmwareEnd(const FirmwareTarget& target);
    bool isRemoteControl() const;

    // Setting replies and acknowledgements (SVHidCommandManager+Settings.cpp).
    void handleTelinkStatusSettings(const HidFrameReader& frame);
    void handleLightingReply(const HidFrameReader& frame);
    void handleMouseOTAStart(const HidFrameReader& frame);
    void handleMouseOTAChunk(const HidFrameReader& frame);
    void handleMouseOTAEnd(const HidFrameReader& frame);
    void handleMouseOTACancel(const HidFrameReader& frame);
    void handleDongleOTAStart(const HidFrameReader& frame);
    void handleDongleOTAChunk(const HidFrameReader& frame);
    void handleDongleOTAEnd(const HidFrameReader& frame);
    void handleRemoteOTAStart(const HidFrameReader& frame);
    void handleRemoteOTAChunk(const HidFrameReader& frame);
    void handleRemoteOTAEnd(const HidFrameReader& frame);
    void handleSpeechChip(const HidFrameReader& frame);
    // What follows a transfer the device reports as a success: the device restarts and is asked again.
    void firmwareSucceeded(bool askAgain);
    void firmwareFailed();
    // The status byte of a 4D-family frame.
    static std::int8_t fourDStatus(const HidFrameReader& frame);

    void send(HidCommand command, std::initializer_list<std::int64_t> arguments = {});
    void sendFrame(const HidFrame& frame);
    std::int64_t chipPlan() const;
    // Whether the report of this chip family holds `used` bytes; logs the refusal of `what` when not.
    bool fits(const HidFrame& frame, std::size_t used, const char* what) const;

    bool isStartVoice_ = false;
    bool isPauseHandle_ = false;
    std::int64_t pressType_ = 0;
    std::vector<std::uint8_t> audioData_;
    std::vector<std::uint8_t> encodeData_;
    // The voice batch size of the running recording; 0 until it is first needed.
    std::size_t batchSize_ = 0;
    std::int64_t lastNum_ = 0;
    // The byte the 0x3151:0x12AB receiver puts after the report id of its last frame.
    std::uint8_t plan4DroppedByte_ = 0;
    std::int64_t currentOTAIndex_ = 0;
    std::int64_t otaDataTotalLength_ = 0;
    std::int64_t otaDataChecksum_ = 0;
    struct LoadedFirmware {
        const FirmwareTarget* target;
        FirmwareImage image;
    };
    std::optional<LoadedFirmware> loadedFirmware_;
    platform::Timer timer_;
    platform::Timer checkVoiceTimer_;
    // The chip-plan-4 firmware question that follows a device-information reply.
    platform::Timer firmwareRequest_;
    // The device-information question 5 s after a firmware transfer succeeded.
    platform::Timer afterFirmware_;
};
