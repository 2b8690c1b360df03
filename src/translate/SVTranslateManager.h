// Translation of selected text and screenshots. For now it offers the entries of the screenshot hot key and
// the key actions; the snipping overlay and the translation window come with the translation pages.
#pragma once

class SVTranslateManager {
public:
    virtual ~SVTranslateManager() = default;
    static SVTranslateManager& sharedInstance();

    // Starts the screen snipping for a screenshot translation.
    virtual void snipTranslate();
    // Translates the selection, which the caller copied to the pasteboard beforehand, in the translation
    // window.
    virtual void hyperTranslate();
};
