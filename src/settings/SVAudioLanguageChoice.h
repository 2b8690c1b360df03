// The dictation-language choice that the voice-input and translation panels both offer: the same list,
// the same stored index, and a pick that has both panels show it.
#pragma once

#include "shell/widgets/SVPopUpButton.h"

#include <cstdint>

namespace svsetting {

// The dictation languages' names in the UI language, with the stored choice shown; nobody is called back.
void reloadAudioLanguages(SVPopUpButton& popUp);
// Stores the picked language and tells both panels.
void pickAudioLanguage(std::int64_t index);

} // namespace svsetting
