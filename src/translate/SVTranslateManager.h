// The one entry of selected-text and screenshot translation: picks the language codes of the translation
// kind, chains the screenshot's text recognition and the translation, and shows source and result in the
// floating translation window. No window of its own; main thread.
#pragma once

#include "platform/ui/Image.h"

#include <optional>
#include <string>

class SVTranslateManager {
public:
    virtual ~SVTranslateManager() = default;
    static SVTranslateManager& sharedInstance();

    // Starts the screen snipping for a screenshot translation; the rest comes back through translateImage.
    virtual void snipTranslate();
    // Translates the selection, which the caller copied to the pasteboard beforehand.
    virtual void hyperTranslate();
    // Translates a text with the languages of the current translation kind and shows both.
    virtual void translateText(const std::string& text);
    // Recognises the text of a screenshot, shows it and, unless only recognition was asked, translates it.
    // No image: nothing happens.
    virtual void translateImage(const std::optional<ui::Image>& image);

    const std::string& fanText() const { return fanText_; }
    const std::string& yiText() const { return yiText_; }

private:
    void translate(const std::string& text, const std::string& from, const std::string& to);

    std::string fanText_;
    std::string yiText_;
};
