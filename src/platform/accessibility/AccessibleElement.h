// One element of another application's user interface as the desktop's accessibility interface shows it:
// its kind, its children, and for a text field its value and caret, which can be rewritten.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AccessibleElement {
public:
    virtual ~AccessibleElement() = default;

    // False for an element that went away or answers nothing about itself.
    virtual bool hasAttributes() const = 0;
    // A field the user types text into (an entry, a text area or a search field), never a password field.
    virtual bool isTextField() const = 0;
    virtual std::vector<std::shared_ptr<AccessibleElement>> children() const = 0;
    // The element's text; none where it has no text.
    virtual std::optional<std::string> value() const = 0;
    // The caret in UTF-16 units of the value; none where the element has no caret.
    virtual std::optional<std::int64_t> caretPosition() const = 0;
    // False when the element refused or could not be reached.
    virtual bool setValue(const std::string& text) = 0;
    virtual bool setCaretPosition(std::int64_t units) = 0;
};

} // namespace platform
