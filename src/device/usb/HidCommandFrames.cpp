#include "device/usb/HidCommandFrames.h"

#include <algorithm>
#include <vector>

namespace {

// A layout is a list of cells: a byte value below 0x100, or the place of an argument. Integer arguments
// go in by their low byte, or by the byte above it, or plus one.
constexpr std::uint16_t A0 = 0x100, A1 = 0x101, A2 = 0x102, A3 = 0x103, A4 = 0x104, A5 = 0x105;
constexpr std::uint16_t H0 = 0x200, H1 = 0x201; // second byte of an argument
constexpr std::uint16_t P0 = 0x300;             // low byte of the argument plus one

// Layouts that hold on every chip plan.
constexpr std::int64_t kAnyPlan = -1;

struct Layout {
    HidCommand command;
    std::int64_t plan;
    std::vector<std::uint16_t> cells;
};

using C = HidCommand;

const std::vector<Layout>& layouts() {
    static const std::vector<Layout> table = {
        // Chip plan 2: 0D A5 4D LEN CMD P... 4C.
        {C::getMouseInfo, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x61, 0x4C}},
        {C::openMic, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x62, 0x4C}},
        {C::closeMic, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x63, 0x4C}},
        {C::openLed, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x64, 0x4C}},
        {C::closeLed, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x65, 0x4C}},
        {C::openPopUpWebSite, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x66, 0x4C}},
        {C::closePopUpWebSite, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x67, 0x4C}},
        {C::setDpi, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x68, A0, 0x4C}},
        {C::searchMouseConnectStatus, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x69, 0x4C}},
        {C::searchRemoteConnectStatus, 2, {0x0D, 0x53, 0x43, 0x00, 0x45}},
        {C::keyCommand, 2, {0x0D, 0xA5, 0x4D, 0x06, 0x20, A0, A1, 0x4C}},
        {C::getReceive, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x10, 0x4C}},
        {C::openRGBLogoLED, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x81, 0x4C}},
        {C::closeRGBLogoLED, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x82, 0x4C}},
        {C::getDongleInfo, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x23, 0x4C}},
        {C::setBurnerInfo, 2, {0x0D, 0xA5, 0x4D, 0x0C, 0x21, A0, H0, A1, H1, A2, A3, A4, A5, 0x4C}},
        {C::getLightingEffectsMode, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x83, 0x4C}},
        {C::setLightingEffectsMode, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x84, A0, 0x4C}},
        {C::getLightingEffectsBrightness, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x85, 0x4C}},
        {C::setLightingEffectsBrightness, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x86, A0, 0x4C}},
        {C::getLightingEffectsSpeed, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x87, 0x4C}},
        {C::setLightingEffectsSpeed, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x88, A0, 0x4C}},
        {C::getLightingEffectsColor, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x89, 0x4C}},
        {C::setLightingEffectsColor, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x8A, A0, 0x4C}},
        {C::getMouseLeftOrRightHandBehavior, 2, {0x0D, 0xA5, 0x4D, 0x04, 0x8B, 0x4C}},
        {C::setMouseLeftOrRightHandBehavior, 2, {0x0D, 0xA5, 0x4D, 0x05, 0x8C, A0, 0x4C}},
        {C::laserPenDpi, 2, {0x0D, 0xA5, 0x4D, 0x05, 0xA8, A0, 0x4C}},
        {C::laserPenShakeEffect, 2, {0x0D, 0xA5, 0x4D, 0x06, 0xA9, A0, H0, 0x4C}},
        {C::laserPenMode, 2, {0x0D, 0xA5, 0x4D, 0x05, 0xAA, A0, 0x4C}},
        {C::laserPenEnterMouseStatus, 2, {0x0D, 0xA5, 0x4D, 0x04, 0xAB, 0x4C}},
        {C::laserPenQuitMouseStatus, 2, {0x0D, 0xA5, 0x4D, 0x04, 0xAC, 0x4C}},
        {C::resetKeyStatus, 2, {0x0D, 0xA5, 0x01}},
        {C::resetPointerKeyStatus, 2, {0x0D, 0xA5, 0xA1}},

        // Chip plan 6: 0C 4D LEN CMD P... 4C.
        {C::getMouseInfo, 6, {0x0C, 0x4D, 0x04, 0x61, 0x4C}},
        {C::openMic, 6, {0x0C, 0x4D, 0x04, 0x62, 0x4C}},
        {C::closeMic, 6, {0x0C, 0x4D, 0x04, 0x63, 0x4C}},
        {C::openPopUpWebSite, 6, {0x0C, 0x4D, 0x04, 0x66, 0x4C}},
        {C::closePopUpWebSite, 6, {0x0C, 0x4D, 0x04, 0x67, 0x4C}},
        {C::setDpi, 6, {0x0C, 0x4D, 0x05, 0x68, P0, 0x4C}},
        {C::searchMouseConnectStatus, 6, {0x0C, 0x4D, 0x04, 0x69, 0x4C}},
        {C::keyCommand, 6, {0x0C, 0x4D, 0x06, 0x20, A0, A1, 0x4C}},
        {C::getReceive, 6, {0x0C, 0x4D, 0x04, 0x10, 0x4C}},
        {C::modifyReturnRate, 6, {0x0C, 0x4D, 0x05, 0x13, A0, 0x4C}},
        {C::telinkBurnerMouseType, 6, {0x0C, 0x4D, 0x12, 0x6B, A0, 0x4C}},
        {C::telinkBurnerWebsiteType, 6, {0x0C, 0x4D, 0x12, 0x6C, A0, 0x4C}},
        {C::telinkBurnerAudioRate, 6, {0x0C, 0x4D, 0x12, 0x6D, A0, 0x4C}},
        {C::telinkBurnerICDirection, 6, {0x0C, 0x4D, 0x12, 0x6E, A0, 0x4C}},

        // Chip plan 7: A6 LEN 4D CMD P... 4C; its connection query is the information query.
        {C::getMouseInfo, 7, {0xA6, 0x03, 0x4D, 0x61, 0x4C}},
        {C::openMic, 7, {0xA6, 0x03, 0x4D, 0x62, 0x4C}},
        {C::closeMic, 7, {0xA6, 0x03, 0x4D, 0x63, 0x4C}},
        {C::openPopUpWebSite, 7, {0xA6, 0x03, 0x4D, 0x66, 0x4C}},
        {C::closePopUpWebSite, 7, {0xA6, 0x03, 0x4D, 0x67, 0x4C}},
        {C::setDpi, 7, {0xA6, 0x04, 0x4D, 0x68, P0, 0x4C}},
        {C::searchMouseConnectStatus, 7, {0xA6, 0x03, 0x4D, 0x61, 0x4C}},
        {C::keyCommand, 7, {0xA6, 0x04, 0x4D, 0x20, A0, A1, 0x4C}},
        {C::modifyReturnRate, 7, {0xA6, 0x04, 0x4D, 0x13, A0, 0x4C}},
        {C::setProductMode, 7, {0xA6, 0x05, 0x4D, 0x6B, A0, H0, 0x4C}},

        // Chip plan 4: 0C 05 CODE [P]; the microphone frames go out as 5-byte reports.
        {C::getMouseInfo, 4, {0x0C, 0x05, 0x2F}},
        {C::openMic, 4, {0x1B, 0xA5, 0xF1}},
        {C::closeMic, 4, {0x1B, 0xA5, 0xF2}},
        {C::openLed, 4, {0x0D, 0x11, 0x01}},
        {C::closeLed, 4, {0x0D, 0x11, 0x00}},
        {C::openPopUpWebSite, 4, {0x0C, 0x05, 0x26, 0x00}},
        {C::closePopUpWebSite, 4, {0x0C, 0x05, 0x26, 0x55}},
        {C::setDpi, 4, {0x0C, 0x05, 0x22, A0}},
        {C::keyCommand, 4, {0x0C, 0x05, 0x20, A0, A1}},
        {C::getReceive, 4, {0x0C, 0x05, 0x29}},
        {C::getMouseSN, 4, {0x0C, 0x05, 0x38}},
        {C::getDeviceFirmware, 4, {0x0C, 0x05, 0x2E}},
        {C::setProductMode, 4, {0x0C, 0x05, 0x27, A0}},

        // Chip plan 1 knows only the key-status reset.
        {C::resetKeyStatus, 1, {0x0D, 0x14}},
        {C::resetPointerKeyStatus, 1, {0x0D, 0x14}},

        // Chip plan 3: 0F 05 CODE [P], with its own microphone and key frames.
        {C::openMic, 3, {0x00, 0x02, 0x01}},
        {C::closeMic, 3, {0x00, 0x02, 0x00}},
        {C::openLed, 3, {0x0F, 0x05, 0x11, 0x01}},
        {C::closeLed, 3, {0x0F, 0x05, 0x11, 0x00}},
        {C::openPopUpWebSite, 3, {0x0F, 0x05, 0x16, 0x00}},
        {C::closePopUpWebSite, 3, {0x0F, 0x05, 0x16, 0x55}},
        {C::setDpi, 3, {0x0F, 0x05, 0x12, A0}},
        {C::keyCommand, 3, {0x0C, 0x05, 0x20, A0, A1}},

        // Chip plan 5: the Bluetooth LE frame without a report id.
        {C::getMouseInfo, 5, {0x4D, 0x04, 0x61, 0x4C}},
        {C::setDpi, 5, {0x4D, 0x05, 0x68, A0, 0x4C}},
        {C::searchMouseConnectStatus, 5, {0x4D, 0x04, 0x69, 0x4C}},
        {C::keyCommand, 5, {0x4D, 0x06, 0x20, A0, A1, 0x4C}},
        {C::getReceive, 5, {0x4D, 0x04, 0x10, 0x4C}},

        // Frames of the speech chip and the pointer, the same on every plan.
        {C::xunFeiChipDeviceInfo, kAnyPlan, {0x0C, 0x4D, 0x04, 0x71, 0x4C}},
        {C::xunFeiChipAuth, kAnyPlan, {0x0C, 0x4D, A0, 0x72, A1, A2, A3, 0x4C}},
        {C::openRGB, kAnyPlan, {0x0C, 0x4D, 0x04, 0x83, 0x4C}},
        {C::closeRGB, kAnyPlan, {0x0C, 0x4D, 0x04, 0x84, 0x4C}},
        {C::telinkLaserPenInfo, kAnyPlan, {0x0C, 0x4D, 0x04, 0x90, 0x4C}},
        {C::telinkLaserPenEnterMouseStatus, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB0, 0x4C}},
        {C::telinkLaserPenQuitMouseStatus, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB1, 0x4C}},
        {C::telinkLaserPenOpenMic, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB2, 0x4C}},
        {C::telinkLaserPenCloseMic, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB3, 0x4C}},
        {C::telinkLaserPenOpenHardLaser, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB4, 0x4C}},
        {C::telinkLaserPenCloseHardLaser, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB5, 0x4C}},
        {C::telinkLaserPenOnline, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB6, 0x4C}},
        {C::telinkLaserPenOffLine, kAnyPlan, {0x0C, 0x4D, 0x04, 0xB7, 0x4C}},
        {C::telinkLaserPenCurrentTime, kAnyPlan, {0x0C, 0x4F, A0, A1, A2, A3, A4}},
        // The countdown is the one frame with its number most significant byte first.
        {C::telinkLaserPenCountdown, kAnyPlan, {0x0C, 0x4D, 0x06, 0xFF, H0, A0, 0x4C}},
        {C::commandOperation, kAnyPlan, {0x0C, 0x4D, 0x04, 0x10, 0x4C}},
    };
    return table;
}

// The burner settings exist only on chip plan 6; elsewhere they send nothing rather than a zero frame.
bool sendsNothingWithoutLayout(HidCommand command) {
    return command == C::telinkBurnerMouseType || command == C::telinkBurnerWebsiteType ||
           command == C::telinkBurnerAudioRate || command == C::telinkBurnerICDirection;
}

const Layout* find(HidCommand command, std::int64_t plan) {
    const auto& table = layouts();
    auto exact = std::find_if(table.begin(), table.end(),
                              [&](const Layout& l) { return l.command == command && l.plan == plan; });
    if (exact != table.end()) return &*exact;
    auto any = std::find_if(table.begin(), table.end(),
                            [&](const Layout& l) { return l.command == command && l.plan == kAnyPlan; });
    return any == table.end() ? nullptr : &*any;
}

} // namespace

std::optional<HidFrame> HidCommandFrames::build(HidCommand command, std::int64_t chipPlan,
                                                std::initializer_list<std::int64_t> arguments) {
    HidFrame frame{};
    const Layout* layout = find(command, chipPlan);
    if (!layout) {
        if (sendsNothingWithoutLayout(command)) return std::nullopt;
        return frame;
    }
    auto argument = [&](std::size_t index) -> std::uint64_t {
        return index < arguments.size() ? static_cast<std::uint64_t>(*(arguments.begin() + index)) : 0;
    };
    for (std::size_t i = 0; i < layout->cells.size(); ++i) {
        const std::uint16_t cell = layout->cells[i];
        const std::size_t index = cell & 0xFF;
        switch (cell & 0xF00) {
        case 0x000:
            frame[i] = static_cast<std::uint8_t>(cell);
            break;
        case A0:
            frame[i] = static_cast<std::uint8_t>(argument(index));
            break;
        case H0:
            frame[i] = static_cast<std::uint8_t>(argument(index) >> 8);
            break;
        case P0:
            frame[i] = static_cast<std::uint8_t>(argument(index) + 1);
            break;
        }
    }
    return frame;
}
