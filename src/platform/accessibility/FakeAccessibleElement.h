// An element of the fake accessibility port: plain data the test fills in, recording every value written.
#pragma once

#include "platform/accessibility/AccessibleElement.h"

namespace platform {

class FakeAccessibleElement : public AccessibleElement {
public:
    bool hasAttributes() const override { return attributes; }
    bool isTextField() const override { return textField; }
    std::vector<std::shared_ptr<AccessibleElement>> children() const override;
    std::optional<std::string> value() const override { return text; }
    std::optional<std::int64_t> caretPosition() const override { return caret; }
    bool setValue(const std::string& value) override;
    bool setCaretPosition(std::int64_t units) override;

    // Adds a child and gives it back for filling in.
    FakeAccessibleElement& addChild();

    bool attributes = true;
    bool textField = false;
    // False makes every write fail, as an element that went away would.
    bool writable = true;
    std::optional<std::string> text;
    std::optional<std::int64_t> caret;
    std::vector<std::shared_ptr<FakeAccessibleElement>> kids;
    // Every value and caret written, in order.
    std::vector<std::string> writtenValues;
    std::vector<std::int64_t> writtenCarets;
};

} // namespace platform
