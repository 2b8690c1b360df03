// The device-command facade: the one entry through which the app sends commands to the mouse, whether it
// is reached through the USB receiver or over Bluetooth LE, and the holder of the voice-audio sink. For
// now it routes what the receiver link sends; the other commands arrive with the facade's own turn.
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

    // YES takes the voice from the computer's microphone: always for receivers without key setting.
    bool isFromMicData() const;
    void setIsFromMicData(bool value) { isFromMicData_ = value; }
    const VoiceDataBlock& sendVoiceDataBlock() const { return sendVoiceDataBlock_; }
    void setSendVoiceDataBlock(VoiceDataBlock block) { sendVoiceDataBlock_ = std::move(block); }

private:
    bool isFromMicData_ = false;
    VoiceDataBlock sendVoiceDataBlock_;
};
