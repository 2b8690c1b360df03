// The USB command frames of every receiver chip family as one table of data: for each command and chip
// plan the bytes of its layout, with the places where the command's arguments go.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

// A frame is laid out in a zeroed 256-byte buffer; the report writer cuts it to the report length.
using HidFrame = std::array<std::uint8_t, 256>;

enum class HidCommand {
    getMouseInfo,
    openMic,
    closeMic,
    openLed,
    closeLed,
    openPopUpWebSite,
    closePopUpWebSite,
    setDpi,
    searchMouseConnectStatus,
    searchRemoteConnectStatus,
    keyCommand,
    getReceive,
    modifyReturnRate,
    getMouseSN,
    getDeviceFirmware,
    setProductMode,
    openRGBLogoLED,
    closeRGBLogoLED,
    getDongleInfo,
    setBurnerInfo,
    getLightingEffectsMode,
    setLightingEffectsMode,
    getLightingEffectsBrightness,
    setLightingEffectsBrightness,
    getLightingEffectsSpeed,
    setLightingEffectsSpeed,
    getLightingEffectsColor,
    setLightingEffectsColor,
    getMouseLeftOrRightHandBehavior,
    setMouseLeftOrRightHandBehavior,
    laserPenDpi,
    laserPenShakeEffect,
    laserPenMode,
    laserPenEnterMouseStatus,
    laserPenQuitMouseStatus,
    resetKeyStatus,
    resetPointerKeyStatus,
    xunFeiChipDeviceInfo,
    xunFeiChipAuth,
    openRGB,
    closeRGB,
    telinkLaserPenInfo,
    telinkLaserPenEnterMouseStatus,
    telinkLaserPenQuitMouseStatus,
    telinkLaserPenOpenMic,
    telinkLaserPenCloseMic,
    telinkLaserPenOpenHardLaser,
    telinkLaserPenCloseHardLaser,
    telinkLaserPenOnline,
    telinkLaserPenOffLine,
    telinkLaserPenCurrentTime,
    telinkLaserPenCountdown,
    commandOperation,
    telinkBurnerMouseType,
    telinkBurnerWebsiteType,
    telinkBurnerAudioRate,
    telinkBurnerICDirection,
};

class HidCommandFrames {
public:
    // The frame of `command` on `chipPlan`, its arguments filled in: an all-zero frame when the plan has
    // no layout for it, and nothing for the commands that a plan without a layout does not send at all.
    static std::optional<HidFrame> build(HidCommand command, std::int64_t chipPlan,
                                         std::initializer_list<std::int64_t> arguments = {});
};
