// Puts running and final recognised text straight into the focused text field, for voice input without
// the popup. For now it offers the entry; the insertion itself comes with the accessibility inserter.
#pragma once

#include <string>

class SVTextAreaManager {
public:
    virtual ~SVTextAreaManager() = default;
    static SVTextAreaManager& sharedInstance();

    virtual void showTextToCurrentTextArea(const std::string& text);
};
