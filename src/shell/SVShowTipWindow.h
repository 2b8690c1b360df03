// The short notice: a teal card with a picture and one line of text, centred near the bottom of the
// screen the user works on, above every window; it closes itself 2.0 s after its last show.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/ui/Window.h"
#include "shell/SVShowTipContentView.h"

#include <memory>
#include <optional>
#include <string>

class SVShowTipWindow : public ui::Window {
public:
    static constexpr double kShowSeconds = 2.0;

    SVShowTipWindow();
    ~SVShowTipWindow() override;

    SVShowTipContentView& tipContentView() const { return *tipContentView_; }

    void showTipMessage(const std::string& text, const std::string& imageName);
    void dismissTipWindow();
    void startTipTimer();
    void invalidateTipTimer();

private:
    static ui::Rect tipFrame();

    std::shared_ptr<SVShowTipContentView> tipContentView_;
    std::optional<platform::TimerId> tipTimer_;
};
