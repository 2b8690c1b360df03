// Decides, while the user edits a text field, whether the text as it would be after the edit may stand.
// A refused edit beeps and leaves the field's text as it was.
#pragma once

#include <string>

namespace ui {

class Formatter {
public:
    virtual ~Formatter() = default;
    // `partial` is the whole text after the edit (UTF-8).
    virtual bool isPartialStringValid(const std::string& partial) const = 0;
};

} // namespace ui
