// The device-command facade: the one entry through which the app sends commands to the mouse, whether it
// is reached through the USB receiver or over Bluetooth LE, and the holder of the voice-audio sink. For
// now it routes what the receiver link, its frame parser and compatible-mode typing send; the other
// commands arrive with the facade's own turn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class SVMouseCommandManager {
public:
    using VoiceDataBlock = std::function<void(bool stillRecording, const std::vector<std::uint8_t>& audio)>;

    virtual ~SVMouseCommandManager() = default;
    static SVMouseCommandManager& sharedInstance();

    virtual void sendGetMouseInfoData();
    virtual void sendClosePopUpWebSiteData();
    virtual void sendOpenMicData();
    virtual void sendCloseMicData();
    virtual void sendSetDpiData(std::int64_t index);
    // Asks the receiver to type one chord as a keyboard report: a HID modifier byte (8 = left GUI, the
    // Command key) and a HID key usage (25 = V).
    virtual void sendKeyCommandDataKeyCode1(std::uint8_t keyCode1, std::uint8_t keyCode2);

    // YES takes the voice from the computer's microphone: always for receivers without key setting.
    bool isFromMicData() const;
    void setIsFromMicData(bool value) { isFromMicData_ = value; }
    const VoiceDataBlock& sendVoiceDataBlock() const { return sendVoiceDataBlock_; }
    void setSendVoiceDataBlock(VoiceDataBlock block) { sendVoiceDataBlock_ = std::move(block); }

private:
    bool isFromMicData_ = false;
    VoiceDataBlock sendVoiceDataBlock_;
};
