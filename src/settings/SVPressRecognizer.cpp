#include "settings/SVPressRecognizer.h"

#include <cmath>

void SVPressRecognizer::buttonDown() {
    if (++pressCount_ == 3) pressCount_ = 1;
    // A second click within the wait turns the sequence into a double press; a check from an earlier
    // sequence must never report a single for this one.
    clickCheck_.invalidate();
    // The previous button-up never came: that hold ends as if it had lasted no time at all.
    if (holding_) endHold(0);
    holding_ = true;
    downAt_ = loop_.now();
    longTimer_.once(loop_, kLongMilliseconds / 1000.0, [this] { longPressReached(); });
}

void SVPressRecognizer::buttonUp() {
    if (!holding_) return;
    // Whole milliseconds, as a tick counter would have counted them; the small margin keeps an exact
    // 351 ms from rounding down to 350.
    const double held = (loop_.now() - downAt_) * 1000.0;
    endHold(static_cast<std::int64_t>(std::floor(held + 1e-6)));
}

void SVPressRecognizer::longPressReached() {
    if (lastKeyPressType_ == kLongPress) return;
    pressCount_ = 0;
    lastKeyPressType_ = kLongPress;
    report_(kLongPress);
}

void SVPressRecognizer::endHold(std::int64_t held) {
    holding_ = false;
    longTimer_.invalidate();
    if (held >= kLongMilliseconds) {
        // A busy loop may let the release come before the threshold's timer ran: the long press still
        // comes first.
        longPressReached();
        lastKeyPressType_ = 0;
        pressCount_ = 0;
        report_(kLongRelease);
        return;
    }
    lastKeyPressType_ = 0;
    if (held > kClickMilliseconds) {
        pressCount_ = 0;
        report_(kSingle);
    } else if (pressCount_ == 2) {
        pressCount_ = 0;
        report_(kDouble);
    } else {
        clickCheck_.once(loop_, kClickWait, [this] {
            if (pressCount_ != 1) return;
            pressCount_ = 0;
            report_(kSingle);
        });
    }
}
