#include "shell/SVClipboardSelectionCapture.h"

#include "core/SVDesktopKeyReport.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/postKeyboardEvent.h"
#include "platform/foundation/Context.h"
#include "platform/input/MacKeySpace.h"

#include <utility>

namespace {

platform::Pasteboard& pasteboard() {
    return platform::Context::current().service<platform::Pasteboard>();
}

} // namespace

void SVClipboardSelectionCapture::capture(Done done) {
    auto& user = SVUserInfoData::sharedInstance();
    auto& clipboard = pasteboard();
    saved_ = clipboard.snapshot();
    user.setLastPasteboardContent(clipboard.firstString().value_or(""));
    clipboard.clear();
    sendCopyChord();
    ownChordPending_ = true;
    user.setIsManualSendCopy(true);
    std::weak_ptr<SVClipboardSelectionCapture> weak = weak_from_this();
    platform::Context::current().runLoop().after(kReadDelaySeconds, [weak, done = std::move(done)] {
        if (auto self = weak.lock()) self->read(done);
    });
}

void SVClipboardSelectionCapture::sendCopyChord() {
    if (SVUserInfoData::sharedInstance().compatibleModeSwitch())
        SVDesktopKeyReport::send(SVDesktopChord::Copy);
    else
        postKeyboardEvent(platform::mackey::C, true, platform::macflag::Command);
}

void SVClipboardSelectionCapture::copyChordPressed() {
    if (std::exchange(ownChordPending_, false)) return;
    SVUserInfoData::sharedInstance().setLastPasteboardContent("");
    saved_ = {};
}

void SVClipboardSelectionCapture::read(const Done& done) {
    auto& user = SVUserInfoData::sharedInstance();
    auto& clipboard = pasteboard();
    user.setIsManualSendCopy(false);
    ownChordPending_ = false;
    std::optional<std::string> selection = clipboard.firstString();
    // Nothing saved: the clipboard was empty, or the user copied meanwhile; it keeps what it holds.
    if (!saved_.empty()) {
        if (clipboard.restore(saved_)) {
            user.setLastPasteboardContent("");
            saved_ = {};
        } else {
            SVToolManager::writeLog("the clipboard's " + std::to_string(saved_.size()) +
                                    " bytes could not be put back");
        }
    }
    done(std::move(selection));
}
