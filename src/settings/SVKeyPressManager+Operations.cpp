// The key-action runner's operations: what each operation number does, and whether the release after a
// long press runs it too.
#include "core/HNLLocalizedString.h"
#include "core/SVDesktopKeyReport.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "device/SVMouseCommandManager.h"
#include "platform/desktop/ShowDesktop.h"
#include "platform/foundation/Context.h"
#include "platform/input/MacKeySpace.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/power/PowerManagement.h"
#include "settings/SVKeyPressManager.h"
#include "shell/SVPopupWindowTool.h"
#include "translate/SVAIWindowTool.h"
#include "translate/SVTranslateManager.h"
#include "voice/SVAudioMonitorService.h"

namespace {

namespace mackey = platform::mackey;
namespace macflag = platform::macflag;

constexpr std::int64_t kEnterCode = 50;
// Seconds between two Deletes while the key is held, so ten a second.
constexpr double kDeleteRepeat = 0.1;
constexpr double kTranslateDelay = 0.4;
// The receiver's Backspace: no modifier, HID usage 42.
constexpr std::int64_t kHidBackspace = 42;

// The default voice key belongs to one family of receivers: device kind 3 on chip family 2.
constexpr std::uint64_t kDefaultVoiceDeviceType = 3;
constexpr std::int64_t kDefaultVoiceChipPlan = 2;

SVAudioMonitorService& voice() {
    return SVAudioMonitorService::sharedInstance();
}
SVMouseCommandManager& device() {
    return SVMouseCommandManager::sharedInstance();
}
bool compatibleMode() {
    return SVUserInfoData::sharedInstance().compatibleModeSwitch();
}

// A chord typed either by the receiver (compatible mode) or as a synthetic key on the computer.
struct KeyChord {
    SVDesktopChord report;
    std::uint16_t key;
    std::uint64_t flags;
};
// The desktop's browser goes forward and back on Alt+Right and Alt+Left; Command+arrow would be End/Home.
constexpr KeyChord kCopy{SVDesktopChord::Copy, mackey::C, macflag::Command};
constexpr KeyChord kPaste{SVDesktopChord::Paste, mackey::V, macflag::Command};
constexpr KeyChord kSwitchApplication{SVDesktopChord::SwitchApplication, mackey::Tab, macflag::Command};
constexpr KeyChord kForward{SVDesktopChord::Forward, mackey::RightArrow, macflag::Option};
constexpr KeyChord kBack{SVDesktopChord::Back, mackey::LeftArrow, macflag::Option};

// The switch is read on each call, so a change of mode applies from the next chord on, without a
// restart of the runner.
void type(const KeyChord& chord) {
    if (compatibleMode())
        SVDesktopKeyReport::send(chord.report);
    else
        postKeyboardEvent(chord.key, true, chord.flags);
}

} // namespace

// The row's place is the operation number: handlePressKeyEvent checks the number against
// kOperationCount and then indexes straight into this table, so rows must not be reordered or
// dropped. A release (kind 4) is looked up under the long press's action (kind 3), and onRelease
// decides whether it runs. With 12 chosen for a long press, deleteKey is called at the threshold
// and again at the release; with 5, shortcut runs at the threshold only.
const SVKeyPressManager::OperationRow SVKeyPressManager::kOperations[kOperationCount] = {
    {&SVKeyPressManager::defaultVoiceKey, true},        // 0 no action chosen
    {nullptr, false},                                   // 1 "Action_IT": the page's DPI rows
    {&SVKeyPressManager::voiceTyping, true},            // 2 "Action_VI"
    {&SVKeyPressManager::voiceCommand, true},           // 3 "Action_VS"
    {&SVKeyPressManager::voiceTranslation, true},       // 4 "Action_VT"
    {&SVKeyPressManager::shortcut, false},              // 5 "Action_SK"
    {&SVKeyPressManager::openWebPage, false},           // 6 "Action_OW"
    {&SVKeyPressManager::openFile, false},              // 7 "Action_OF"
    {&SVKeyPressManager::openFile, false},              // 8 "Action_OFJ": a folder
    {&SVKeyPressManager::screenshotTranslation, false}, // 9 "Action_ST"
    {&SVKeyPressManager::fixedText, false},             // 10 "Action_FT"
    {&SVKeyPressManager::showDesktop, false},           // 11 "GO_HOME"
    {&SVKeyPressManager::deleteKey, true},              // 12 "DEL_OPT": the release stops the repeat
    {&SVKeyPressManager::enter, false},                 // 13 "Action_ENTER"
    {&SVKeyPressManager::voiceByMode, true},            // 14 "Action_VI_VT"
    {&SVKeyPressManager::switchVoiceMode, true},        // 15 "Action_VI_VT_CHANGE"
    {&SVKeyPressManager::switchApplication, false},     // 16 "Action_W_TAB"
    {&SVKeyPressManager::nextDpiStep, false},           // 17 "Action_DPI"
    {&SVKeyPressManager::assistantVoice, true},         // 18 "Action_GPT"
    {&SVKeyPressManager::copy, true},                   // 19 "Action_copy"
    {&SVKeyPressManager::paste, true},                  // 20 "Action_paste"
    {&SVKeyPressManager::forward, true},                // 21 "Action_forward"
    {&SVKeyPressManager::back, true},                   // 22 "Action_back"
    {&SVKeyPressManager::sleepSystem, true},            // 23 "Action_LockScreen"
    {&SVKeyPressManager::translateSelection, true},     // 24 "Action_GetWord_Trans"
    {nullptr, false},                                   // 25 "Action_ReportRate": the page's report-rate rows
    {&SVKeyPressManager::assistantWindow, true},        // 26 "Action_OM_AI"
};

// One key both starts and ends its voice input. With nothing running, a press with n = 33 stores
// 33, opens the microphone and sends 33; the next press finds hadStart() true, clears the stored
// code, closes the microphone and sends 34. A held key does the same with its long press and its
// release.
void SVKeyPressManager::voiceToggle(std::int64_t n, std::uint64_t pressKind) {
    // A voice input that ended by itself (time-out, final result) leaves no running one behind.
    const std::int64_t running = voice().hadStart() ? lastPressType_ : 0;
    // Another key's code is ignored while one runs: 35 during a running 33 returns before
    // lastPressType_ is touched, so the 33 key can still end its own input. A running input that
    // no key action recorded leaves 0 here and passes, so any voice key ends it.
    if (running != n && running != 0) return;
    lastPressType_ = n;
    // A release goes to the ending branch even when hadStart() is false, so letting go of the key
    // never opens the microphone.
    if (pressKind == SVPressRecognizer::kLongRelease || voice().hadStart()) {
        lastPressType_ = 0;
        device().sendCloseMicData();
        voice().hidCallbackType(n + 1);
    } else {
        device().sendOpenMicData();
        voice().hidCallbackType(n);
    }
}

// Reached when the layout marks no action for the key and press kind. It uses the same code pairs
// as voiceToggle (33 and 34, or 37 and 38 when translating) but goes by hadStart() alone and
// leaves lastPressType_ as it is.
void SVKeyPressManager::defaultVoiceKey(const Press& press) {
    auto& user = SVUserInfoData::sharedInstance();
    const bool held =
        press.kind == SVPressRecognizer::kLongPress || press.kind == SVPressRecognizer::kLongRelease;
    // Short presses of an unassigned key do nothing. The hold counts only for the centre key, on a
    // connected device of the family above whose serial text is present and not empty.
    if (!user.isConnect() || !held || press.key != kCentreKey ||
        user.mouseInfoItem().deviceType() != kDefaultVoiceDeviceType ||
        user.chipPlan() != kDefaultVoiceChipPlan || user.sno().value_or("").empty())
        return;
    // Without this, a release that finds no voice input running would fall into the branch below
    // that opens the microphone.
    if (press.kind == SVPressRecognizer::kLongRelease && !voice().hadStart()) return;
    const bool translate = voice().isTranslate();
    if (voice().hadStart()) {
        device().sendCloseMicData();
        voice().hidCallbackType(translate ? 38 : 34);
    } else {
        device().sendOpenMicData();
        voice().hidCallbackType(translate ? 37 : 33);
    }
}

// handlePressKeyEvent turns a missing attribute into an empty text, so an action chosen without
// its shortcut does nothing. The web page, file and fixed text operations keep the same rule.
void SVKeyPressManager::shortcut(const Press& press) {
    if (!press.attr0.empty()) SVToolManager::sharedInstance().handleShortcut(press.attr0);
}

void SVKeyPressManager::openWebPage(const Press& press) {
    if (!press.attr0.empty()) SVToolManager::sharedInstance().openBrowserWithCmdString(press.attr0);
}

void SVKeyPressManager::openFile(const Press& press) {
    if (!press.attr0.empty()) SVToolManager::sharedInstance().openFileWithPath(press.attr0);
}

void SVKeyPressManager::screenshotTranslation(const Press&) {
    auto& user = SVUserInfoData::sharedInstance();
    if (user.screenshotsTranslateSwitch() && user.isConnect())
        SVTranslateManager::sharedInstance().snipTranslate();
}

// In compatible mode the text takes the place of what was on the pasteboard, and the receiver
// types the paste chord; this branch does not put the earlier contents back. Otherwise the tool
// manager does the whole job.
void SVKeyPressManager::fixedText(const Press& press) {
    if (press.attr0.empty()) return;
    if (!compatibleMode()) return SVToolManager::sharedInstance().copyAndPaste(press.attr0);
    auto& pasteboard = platform::Context::current().service<platform::Pasteboard>();
    pasteboard.clear();
    // The chord is sent only once the text is in place, since the pasteboard was already cleared
    // and a paste would not insert the chosen text.
    if (pasteboard.setString(press.attr0)) SVDesktopKeyReport::send(SVDesktopChord::Paste);
}

// F11 shows the desktop on a Mac; here it would make the focused window full screen.
void SVKeyPressManager::showDesktop(const Press&) {
    platform::Context::current().service<platform::ShowDesktop>().toggle();
}

// Single and double presses send one Delete each, and a long press starts the repeat. The release
// needs no branch, because handlePressKeyEvent invalidates the timer before it dispatches any
// press.
void SVKeyPressManager::deleteKey(const Press& press) {
    if (press.kind == SVPressRecognizer::kLongPress)
        startDelTimer();
    else if (press.kind != SVPressRecognizer::kLongRelease)
        sendDelOperation();
}

void SVKeyPressManager::startDelTimer() {
    invalidateDelTimer();
    delTimer_.repeat(platform::Context::current().runLoop(), kDeleteRepeat, [this] { sendDelOperation(); });
}

// Also called at the start of each key event, when an extra mouse button goes down and when the
// device is removed or disconnected, so a lost release cannot leave the repeat running.
void SVKeyPressManager::invalidateDelTimer() {
    delTimer_.invalidate();
}

// The mode is looked up for each Delete, so a repeat already under way follows a change of the
// switch.
void SVKeyPressManager::sendDelOperation() {
    if (compatibleMode())
        device().sendKeyCommandDataKeyCode1(0, kHidBackspace);
    else
        postKeyboardEvent(mackey::Delete, true, macflag::NonCoalesced);
}

void SVKeyPressManager::enter(const Press&) {
    voice().hidCallbackType(kEnterCode);
}

// The code follows the current mode, 37 for translation and 33 for typing, so the same key may ask
// for a different code after switchVoiceMode.
void SVKeyPressManager::voiceByMode(const Press& press) {
    voiceToggle(voice().isTranslate() ? 37 : 33, press.kind);
}

void SVKeyPressManager::switchVoiceMode(const Press&) {
    // Forgets the code of a running input. If 33 were still stored while that input ran,
    // voiceByMode would now ask for 37 and voiceToggle would ignore it; with 0 stored, the press
    // passes the check and ends the input with 38.
    lastPressType_ = 0;
    voice().setIsTranslate(!voice().isTranslate());
    // Read back after the change, so the tip names the mode the voice service now holds.
    const bool translating = voice().isTranslate();
    SVPopupWindowTool::sharedInstance().showTipMessage(
        HNLLocalizedString::hnlAppLocalizedString(translating ? "切换到翻译模式" : "切换到打字模式"),
        translating ? "laserPen_icon-7" : "laserPen_icon-6");
}

void SVKeyPressManager::switchApplication(const Press&) {
    type(kSwitchApplication);
}

// Steps are counted from 0 and wrap round. With five steps, 3 goes to 4, while 4 gives 5, which is
// past the last place, and goes to 0. The count is made signed so that an empty list gives a last
// place of -1 and the request becomes 0, where an unsigned count would wrap to a huge number. The
// new step is only sent to the device; the stored one is not changed here.
void SVKeyPressManager::nextDpiStep(const Press&) {
    auto& user = SVUserInfoData::sharedInstance();
    const auto steps = static_cast<std::int64_t>(user.getMouseDpiArray().size());
    std::int64_t next = user.mouseInfoItem().dpi() + 1;
    if (next > steps - 1) next = 0;
    device().sendSetDpiData(next);
}

// The window is asked for on each call, the release included. The code is the same 33 as
// voiceTyping's, so either key can end an input the other one started.
void SVKeyPressManager::assistantVoice(const Press& press) {
    SVAIWindowTool::sharedInstance().showInWindow();
    voiceToggle(33, press.kind);
}

void SVKeyPressManager::copy(const Press&) {
    type(kCopy);
}

void SVKeyPressManager::paste(const Press&) {
    type(kPaste);
}

void SVKeyPressManager::forward(const Press&) {
    type(kForward);
}

void SVKeyPressManager::back(const Press&) {
    type(kBack);
}

// The table's label speaks of locking, but what is requested here is system sleep.
void SVKeyPressManager::sleepSystem(const Press&) {
    platform::Context::current().service<platform::PowerManagement>().sleepSystem();
}

// Translates the selection of the focused application by way of a copy. The chord is only sent
// here and the other application answers it in its own time, hence the 0.4 s wait before the
// pasteboard is read.
void SVKeyPressManager::translateSelection(const Press&) {
    auto& context = platform::Context::current();
    // Cleared first, so that when nothing is selected and the copy brings nothing, an older text
    // is not translated in its place. The earlier contents are not restored.
    context.service<platform::Pasteboard>().clear();
    type(kCopy);
    // Looked up when it runs: the translation manager reads what the copy put on the pasteboard.
    context.runLoop().after(kTranslateDelay, [] { SVTranslateManager::sharedInstance().hyperTranslate(); });
}

void SVKeyPressManager::assistantWindow(const Press&) {
    SVAIWindowTool::sharedInstance().showInWindow();
}
