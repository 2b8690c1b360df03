// The fixture of the toolkit's tests: a test context with the headless backend installed, and a helper
// to make views that record the events that reach them.
#pragma once

#include "platform/ui/headless/UiDriver.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui::testing {

// A view that logs the mouse events it gets and either takes them or passes them up the chain.
class RecordingView : public View {
public:
    RecordingView(Rect frame, std::string name, std::vector<std::string>& log, bool takes = true)
        : View(frame), name_(std::move(name)), log_(log), takes_(takes) {}

    void mouseDown(const Event& e) override { note("down", e, &Responder::mouseDown); }
    void mouseUp(const Event& e) override { note("up", e, &Responder::mouseUp); }
    void mouseEntered(const Event& e) override { note("entered", e, &Responder::mouseEntered); }
    void mouseExited(const Event& e) override { note("exited", e, &Responder::mouseExited); }
    void keyDown(const Event& e) override { note("key:" + e.characters, e, &Responder::keyDown); }
    bool acceptsFirstResponder() const override { return acceptsFocus; }

    bool acceptsFocus = false;

private:
    void note(const std::string& what, const Event& e, Handler passUp) {
        log_.push_back(name_ + " " + what);
        if (!takes_) forward(passUp, e);
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool takes_;
};

// Names a parameterised case after its `name` field, spaces dropped.
inline auto caseName = [](const auto& info) {
    std::string n = info.param.name;
    std::erase(n, ' ');
    return n;
};

class UiTest : public ::testing::Test {
protected:
    platform::TestContext context;
    headless::UiDriver ui;
    std::vector<std::string> log;

    std::shared_ptr<Window> window(Rect contentRect, std::uint32_t style = Window::Titled, int level = 0) {
        auto w = std::make_shared<Window>(contentRect, style);
        w->setLevel(level);
        return w;
    }
    std::shared_ptr<RecordingView> recording(Rect frame, const std::string& name, bool takes = true) {
        return std::make_shared<RecordingView>(frame, name, log, takes);
    }
};

} // namespace ui::testing
