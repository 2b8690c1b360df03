// Puts running and final recognised text straight into the text field under the pointer in another
// application, through the desktop's accessibility interface, for voice input without the popup: the field
// is found when a recognition starts and every text rewrites it from the value it had then.
#pragma once

#include "platform/accessibility/AccessibleElement.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Point.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Accessibility;
}

class SVTextAreaManager {
public:
    virtual ~SVTextAreaManager() = default;
    static SVTextAreaManager& sharedInstance();

    // Looks the field up at every recognition start ("ASRStartNotification").
    void registerNotification();
    void startMonitorUIElement();
    void performTimerBasedUpdate();
    void updateCurrentUIElement();
    void updateUIElementInfo();
    // Depth-first: the last text field below `element` becomes the one that receives the text.
    void getDeepestUIElementRef(const std::shared_ptr<platform::AccessibleElement>& element);
    virtual void showTextToCurrentTextArea(const std::string& text);

    ui::Point lastMousePoint() const { return lastMousePoint_; }
    const std::shared_ptr<platform::AccessibleElement>& currentUIElement() const { return currentUIElement_; }
    bool currentlyInteracting() const { return currentlyInteracting_; }
    const std::shared_ptr<platform::AccessibleElement>& textElementRef() const { return textElementRef_; }
    const std::string& textElementRefValue() const { return textElementRefValue_; }
    std::int64_t insertTextPos() const { return insertTextPos_; }

private:
    void asrStartNotification();
    void asrFinishNotification() {}
    // The installed port, or null where the desktop offers none.
    static platform::Accessibility* accessibility();

    ui::Point lastMousePoint_;
    std::shared_ptr<platform::AccessibleElement> currentUIElement_;
    bool currentlyInteracting_ = false;
    std::shared_ptr<platform::AccessibleElement> textElementRef_;
    std::string textElementRefValue_;
    std::int64_t insertTextPos_ = 0;
    platform::ObserverBag observers_;
};
