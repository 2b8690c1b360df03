// The codec of a second Bluetooth LE frame family, for a recorder-type device with translation keys, a TF
// card, file synchronisation and an authorisation poll: builders return frames, the parser turns values
// into numbered events and answers a few of them itself through the link.
#pragma once

#include "platform/runloop/Timer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class SVBLECommandManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Completion = std::function<void(std::int64_t event, const std::string& text, std::int64_t number)>;

    virtual ~SVBLECommandManager() = default;
    static SVBLECommandManager& sharedInstance();

    // --- fixed frames ---
    static Bytes sendHandshakeProtocolData();
    static Bytes sendGetDeviceInfoData();
    static Bytes sendReceiveDeviceInfoData();
    static Bytes sendGetMACAddressInfoData();
    static Bytes sendGetElectricInfoData();
    static Bytes sendGetCountryInfoData();
    static Bytes sendGetChannelInfoData();
    static Bytes sendReplyTranslationLeftLongPressData();
    static Bytes sendReplyTranslationLeftLongReleaseData();
    static Bytes sendReplyTranslationRightLongPressData();
    static Bytes sendReplyTranslationRightLongReleaseData();
    static Bytes sendReplyVolumeIncreaseData();
    static Bytes sendReplyVolumeReduceData();
    static Bytes sendStartOTAUpdateData();
    static Bytes sendStartRecordData();
    static Bytes sendEnterPlayModeData();
    static Bytes sendReplyStartRecordData();
    static Bytes sendEndRecordData();
    static Bytes sendEnterIntoTFCardModeData();
    static Bytes sendQuitTFCardModeData();
    static Bytes sendGetCurrentModeInfoData();
    static Bytes sendGetHiddenRecordInfoData();
    static Bytes sendReplyEndSendFileData();
    static Bytes sendTransferOTAFinishData();
    static Bytes sendSearchCurrentStatusData();
    static Bytes sendSearchStorageInfoData();
    static Bytes sendGetDeviceFileData();
    static Bytes sendGetDeviceFileSuccessData();
    static Bytes sendEndSendFileData();
    static Bytes sendSynchronousDeviceFileFinishData();
    static Bytes sendCancelSynchronousDeviceFileData();
    static Bytes sendGetAuthData();

    // --- frames with an argument ---
    static Bytes sendSetCountryInfoData(std::int64_t x);
    static Bytes sendSetChannelInfoData(std::int64_t x);
    static Bytes sendSetCurrentModeData(std::int64_t x);
    static Bytes sendSetHiddenRecordData(bool hidden);
    static Bytes sendSetBluetoothNameData(const std::string& name);
    static Bytes sendDeleteDeviceFileData(const std::string& fileName);
    // Also empties `synchronousData`, which collects the file that follows.
    Bytes sendSynchronousDeviceFileData(const std::string& fileName);
    // The local time as "yyyy-MM-dd-HH-mm-ss".
    static Bytes sendSetCurrentTimeData();
    static Bytes sendTransferOTAData(std::span<const std::uint8_t> chunk, const std::string& serialNumber);

    // Parses one value (or several group-A frames in one value) and calls `complete` per frame.
    void eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data, const Completion& complete);

    // --- authorisation poll: the get-auth frame every 5 s, five times ---
    void startTimer();
    void invalidateTimer();
    void getAuthData();
    bool isPolling() const { return timer_.isValid(); }
    std::int64_t sendCount() const { return sendCount_; }

    bool isConnect() const { return isConnect_; }
    // NO also stops the authorisation poll.
    void setIsConnect(bool value);
    bool isLeftVoice() const { return isLeftVoice_; }
    const Bytes& synchronousData() const { return synchronousData_; }

private:
    void parseFrame(std::span<const std::uint8_t> data, const Completion& complete);
    void answerHandshake();

    bool isConnect_ = false;
    bool isLeftVoice_ = false;
    platform::Timer timer_;
    // The device-information and MAC questions that follow a handshake.
    platform::Timer handshakeSteps_;
    platform::Timer macStep_;
    std::int64_t sendCount_ = 0;
    Bytes synchronousData_;
};
