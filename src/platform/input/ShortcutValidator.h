// Decides which recorded chords may become a shortcut: any chord with Command or Control, and the
// function keys alone; chords whose only modifier is Option once the app allows them.
#pragma once

#include "platform/input/Shortcut.h"

namespace platform {

class ShortcutValidator {
public:
    static ShortcutValidator& sharedValidator();

    bool allowAnyShortcutWithOptionModifier() const { return allowOption_; }
    void setAllowAnyShortcutWithOptionModifier(bool allow) { allowOption_ = allow; }

    bool isShortcutValid(const Shortcut& shortcut) const;

private:
    bool allowOption_ = false;
};

} // namespace platform
