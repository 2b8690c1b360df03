// Snipping on two headless screens (the second at scale 2, right of the first) over a desktop picture whose
// every pixel tells where it lies, with the event monitors and hot keys played by the test.
#pragma once

#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/Bitmap.h"
#include "translate/SVSnip.h"
#include "translate/TranslateTestBed.h"

#include <memory>

namespace translatetest {

struct SnipBed : TranslateBed {
    static constexpr ui::Rect kFirst{0, 0, 400, 300};
    static constexpr ui::Rect kSecond{400, 0, 200, 100};

    SnipBed() {
        ui.server().setScreens({ui::Screen(kFirst, kFirst, 1), ui::Screen(kSecond, kSecond, 2)});
        ui.server().setDesktopPicture(desktop());
        server.on("POST", "/api/ocr",
                  {200, "application/json", R"({"rc": 0, "data": {"words": [{"text": "字"}]}})"});
    }

    // One pixel a point over both screens (600 x 300, rows from the top): red and green say where.
    static ui::Image desktop() {
        auto bitmap = std::make_shared<ui::Bitmap>(600, 300, ui::Bitmap::Format::RGBA8);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 600; ++x)
                bitmap->setPixel(x, y, desktopPixel(x, y));
        return ui::Image("desktop", {600, 300}, std::move(bitmap));
    }
    static ui::Bitmap::Pixel desktopPixel(int x, int y) {
        return {std::uint8_t(x % 256), std::uint8_t(y), std::uint8_t(x / 256 * 100), 255};
    }
    // The desktop's pixel under a global point.
    static ui::Bitmap::Pixel desktopAt(double x, double y) { return desktopPixel(int(x), int(300 - y)); }

    void send(platform::EventType type, ui::Point global) {
        monitors.sendGlobal({type, 0, 0, global.x, global.y});
    }
    // Presses at `from`, drags through the middle to `to` and lets go there.
    void snip(ui::Point from, ui::Point to) {
        send(platform::EventType::LeftMouseDown, from);
        send(platform::EventType::LeftMouseDragged, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        send(platform::EventType::LeftMouseDragged, to);
        send(platform::EventType::LeftMouseUp, to);
    }

    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    SVSnip& snipper = SVSnip::sharedInstance();
};

} // namespace translatetest
