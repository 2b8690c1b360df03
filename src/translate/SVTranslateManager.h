// Translation of selected text and screenshots. For now it offers the screenshot hot key's entry; the
// snipping overlay comes with the translation pages.
#pragma once

class SVTranslateManager {
public:
    virtual ~SVTranslateManager() = default;
    static SVTranslateManager& sharedInstance();

    // Starts the screen snipping for a screenshot translation.
    virtual void snipTranslate();
};
