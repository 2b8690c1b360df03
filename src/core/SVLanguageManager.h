// The language selections of the app: the UI language, dictation, translation targets and sources.
// For now it answers only the dictation language's code; the tables and the other selections follow.
#pragma once

#include <string>

class SVLanguageManager {
public:
    virtual ~SVLanguageManager() = default;
    static SVLanguageManager& sharedInstance();

    // The code of the selected dictation language, such as "ZH_CN".
    virtual std::string readAudioLanguageCode();
};
