#include "voice/SVTextAreaManager.h"

#include "General/QZKit/QZUTF16.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/input/PointerLocation.h"
#include "platform/ui/Screen.h"
#include "shell/SVPopupWindowTool.h"

#include <algorithm>

SVTextAreaManager& SVTextAreaManager::sharedInstance() {
    return platform::Context::current().shared<SVTextAreaManager>();
}

platform::Accessibility* SVTextAreaManager::accessibility() {
    auto& context = platform::Context::current();
    return context.hasService<platform::Accessibility>() ? &context.service<platform::Accessibility>()
                                                         : nullptr;
}

void SVTextAreaManager::registerNotification() {
    auto& center = platform::Context::current().notificationCenter();
    observers_.clear();
    observers_.add(
        center.addObserver("ASRStartNotification", [this](const auto&) { asrStartNotification(); }));
    observers_.add(
        center.addObserver("ASRFinishNotification", [this](const auto&) { asrFinishNotification(); }));
}

void SVTextAreaManager::asrStartNotification() {
    startMonitorUIElement();
}

void SVTextAreaManager::startMonitorUIElement() {
    platform::Accessibility* port = accessibility();
    // The desktop has no privacy pane to open; the permission window tells the user how to switch it on.
    if (!port || !port->isTrusted()) {
        platform::Log::write(
            "voice text: accessibility is off, the text field under the pointer is not looked up");
        return;
    }
    performTimerBasedUpdate();
}

void SVTextAreaManager::performTimerBasedUpdate() {
    updateCurrentUIElement();
}

void SVTextAreaManager::updateCurrentUIElement() {
    platform::Accessibility* port = accessibility();
    const auto pointer = platform::Context::current().service<platform::PointerLocation>().location();
    const auto screens = ui::Screen::screens();
    if (!port || !pointer || screens.empty()) return;
    // The accessibility interface measures from the primary screen's top-left corner, y down.
    const double topLeftY = screens.front().frame().maxY() - pointer->y;
    currentlyInteracting_ = false;
    if (auto element = port->elementAtPosition(pointer->x, topLeftY)) {
        currentUIElement_ = std::move(element);
        updateUIElementInfo();
    }
    lastMousePoint_ = *pointer;
}

void SVTextAreaManager::updateUIElementInfo() {
    if (!currentUIElement_ || !currentUIElement_->hasAttributes()) return;
    getDeepestUIElementRef(currentUIElement_);
    if (!textElementRef_) textElementRef_ = currentUIElement_;
    textElementRefValue_ = textElementRef_->value().value_or("");
    // Without a caret the text goes at the end, rather than at a position left from another field.
    insertTextPos_ = textElementRef_->caretPosition().value_or(
        static_cast<std::int64_t>(QZUTF16::length(textElementRefValue_)));
}

void SVTextAreaManager::getDeepestUIElementRef(const std::shared_ptr<platform::AccessibleElement>& element) {
    if (element->isTextField()) {
        textElementRef_ = element;
        return;
    }
    for (const auto& child : element->children())
        getDeepestUIElementRef(child);
}

void SVTextAreaManager::showTextToCurrentTextArea(const std::string& text) {
    if (!textElementRef_) {
        platform::Log::write("voice text: no text field under the pointer, the text is not inserted");
        return;
    }
    const std::string& before = textElementRefValue_;
    const auto length = static_cast<std::int64_t>(QZUTF16::length(before));
    const std::int64_t position = std::clamp<std::int64_t>(insertTextPos_, 0, length);
    // Always from the value at the look-up, so each running text replaces the one before it.
    const std::string value =
        QZUTF16::substring(before, 0, static_cast<std::size_t>(position)) + text +
        QZUTF16::substring(before, static_cast<std::size_t>(position), QZUTF16::length(before));
    if (!textElementRef_->setValue(value)) {
        platform::Log::write("voice text: the text field refused the text");
        return;
    }
    // Toolkits put the caret anywhere after a rewrite; at the final text it goes right after the insertion.
    if (SVPopupWindowTool::sharedInstance().isLast())
        textElementRef_->setCaretPosition(position + static_cast<std::int64_t>(QZUTF16::length(text)));
}
