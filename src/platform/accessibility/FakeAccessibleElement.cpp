#include "platform/accessibility/FakeAccessibleElement.h"

namespace platform {

std::vector<std::shared_ptr<AccessibleElement>> FakeAccessibleElement::children() const {
    return {kids.begin(), kids.end()};
}

bool FakeAccessibleElement::setValue(const std::string& value) {
    if (!writable) return false;
    text = value;
    writtenValues.push_back(value);
    return true;
}

bool FakeAccessibleElement::setCaretPosition(std::int64_t units) {
    if (!writable) return false;
    caret = units;
    writtenCarets.push_back(units);
    return true;
}

FakeAccessibleElement& FakeAccessibleElement::addChild() {
    return *kids.emplace_back(std::make_shared<FakeAccessibleElement>());
}

} // namespace platform
