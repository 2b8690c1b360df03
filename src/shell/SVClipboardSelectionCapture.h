// Captures the selection through the clipboard, where the desktop has no selection of its own to read: the
// clipboard's contents are saved in every format, the frontmost program is asked to copy (Control+C, posted
// or typed by the mouse in compatible mode), the copy is read 200 ms later and the saved contents are put
// back, unless the user copied something meanwhile.
#pragma once

#include "platform/pasteboard/Pasteboard.h"
#include "platform/pasteboard/SelectionCapture.h"

#include <memory>

class SVClipboardSelectionCapture : public platform::SelectionCapture,
                                    public std::enable_shared_from_this<SVClipboardSelectionCapture> {
public:
    static constexpr double kReadDelaySeconds = 0.2;

    void capture(Done done) override;
    // A left-Control+C went by. The first after the capture sent its own copy is that copy; any other is
    // the user's, whose copy the restore then leaves on the clipboard.
    void copyChordPressed();

private:
    void read(const Done& done);
    static void sendCopyChord();

    platform::PasteboardSnapshot saved_;
    // The capture's own copy chord is on its way to the tap.
    bool ownChordPending_ = false;
};
