// Chord names on an X11 desktop: the chord table's keys, modifiers first, joined by "+". Key symbols are
// named without a display, so the names work before (and without) an X connection.
#pragma once

#include "platform/input/KeyChordNames.h"

namespace platform {

class X11KeyChordNames : public KeyChordNames {
public:
    std::string chordText(std::uint16_t macKeyCode, std::uint64_t macFlags) const override;
};

} // namespace platform
