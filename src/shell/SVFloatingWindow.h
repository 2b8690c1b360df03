// What the popup, the tip and the translation window share: borderless, transparent, above everything at
// the screen-saver level, shown without animation on the active desktop, never taking the keyboard focus,
// and placed 100 pt above the bottom of the screen the user works on.
#pragma once

#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "shell/widgets/SVButton.h"

#include <functional>
#include <memory>
#include <string>

namespace SVFloatingWindow {

// AppKit's "no animation" animation behaviour.
inline constexpr int kNoAnimation = 2;
inline constexpr double kBottomInset = 100;

inline void configure(ui::Window& window) {
    window.setOpaque(false);
    window.setBackgroundColor(ui::Color{0, 0, 0, 0});
    window.setLevel(ui::Window::Level::ScreenSaver);
    window.setAnimationBehavior(kNoAnimation);
    window.setCollectionBehavior(ui::Window::CollectionBehavior::MoveToActiveSpace);
}

// The bottom edge of a floating window on `screen`: measured from that screen, so a screen stacked above
// or below the primary one still shows it.
inline double bottomEdge(const ui::Screen& screen) {
    return screen.frame().minY() + kBottomInset;
}

// A square close button in the top right corner of `content`, layer-backed so its background can be set.
inline std::shared_ptr<SVButton> addCloseButton(ui::View& content, const std::string& imageName, double size,
                                                std::function<void()> clicked) {
    auto button = std::make_shared<SVButton>();
    button->setImage(ui::Image::named(imageName));
    button->setWantsLayer(true);
    button->setAction([clicked = std::move(clicked)](ui::Control&) { clicked(); });
    content.addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{size, size});
        m.top().equalTo(content.topAnchor());
        m.right().equalTo(content.rightAnchor());
    });
    return button;
}

} // namespace SVFloatingWindow
