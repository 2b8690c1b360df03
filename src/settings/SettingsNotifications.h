// The names of the notifications the language settings post and follow (default centre, no object).
#pragma once

namespace settingsnote {

// The model-info reply replaced the dictation list or the translation-target list.
constexpr const char* kUpdateInputAudioList = "kUpdateInputAudioListNotification";
constexpr const char* kUpdateTranslateList = "kUpdateTranslateListNotification";
// The user picked a dictation language in one of the two panels that offer it.
constexpr const char* kUpdateInputAudio = "kUpdateInputAudioNotification";

} // namespace settingsnote
