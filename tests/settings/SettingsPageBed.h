// What the voice and translation page's tests share: the receiver link's test bed (simulated receivers,
// fake hot keys, a recording voice controller) with the headless toolkit, a window that shows the page or
// one panel, and read-outs of where the panels stand.
#pragma once

#include "core/SVLanguageManager.h"
#include "device/usb/ReceiverTestBed.h"
#include "platform/ui/UiTest.h"
#include "platform/ui/Window.h"
#include "platform/ui/headless/UiDriver.h"
#include "settings/SmartSettingViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace settingstest {

struct PageBed : receivertest::TestBed {
    ui::headless::UiDriver ui;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<SmartSettingViewController> page;

    // The page built and on screen in a window of its own size (or `height` high).
    SmartSettingViewController& showPage(double height = SmartSettingViewController::kPageSize.height) {
        page = std::make_shared<SmartSettingViewController>();
        const auto& view = page->view();
        host(view, {SmartSettingViewController::kPageSize.width, height});
        return *page;
    }
    template <class Panel> std::shared_ptr<Panel> showPanel(std::shared_ptr<Panel> panel) {
        host(panel, {700, 500});
        return panel;
    }
    void host(const std::shared_ptr<ui::View>& view, ui::Size size) {
        window = std::make_shared<ui::Window>(ui::Rect{{40, 40}, size}, ui::Window::Titled);
        view->setFrame({{0, 0}, size});
        window->contentView()->addSubview(view);
        ui.activate();
        window->makeKeyAndOrderFront();
        ui.settle();
    }

    // The page's panels, top to bottom.
    const std::vector<std::shared_ptr<ui::View>>& panels() { return page->contentView()->subviews(); }
    template <class Panel> Panel& panel(std::size_t index) {
        return static_cast<Panel&>(*panels().at(index));
    }
    // Each panel's top edge below the document's top.
    std::vector<double> panelTops() {
        ui.settle();
        const double height = page->contentView()->frame().height();
        std::vector<double> tops;
        for (const auto& view : panels())
            tops.push_back(height - view->frame().maxY());
        return tops;
    }
    // Where `view` starts below the top of `container`, whatever lies between them.
    static double topIn(const ui::View& view, const ui::View& container) {
        const ui::Rect r = view.convertRectTo(view.bounds(), &container);
        return container.isFlipped() ? r.minY() : container.bounds().height() - r.maxY();
    }

    void post(const char* name) {
        context.notificationCenter().post(name);
        ui.settle();
    }
    void changeUiLanguage(std::uint64_t index) {
        SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
        post(devicenote::kUpdateTitle);
    }
    // Opens the drop-down and picks its entry at `index`.
    bool pick(SVPopUpButton& popUp, std::size_t index) {
        ui.click(popUp);
        return ui.pick(popUp.itemsArr().at(index));
    }
};

} // namespace settingstest
