// The scrolling column of the settings pages: a scroll area below the page's top band, reaching its other
// edges, with a clear layer-backed document as wide as the area and not yet high.
#pragma once

#include "platform/ui/ScrollView.h"

#include <memory>

struct SVScrollPage {
    std::shared_ptr<ui::ScrollView> scrollView;
    std::shared_ptr<ui::View> contentView;
};

// Adds the area to `page`, `sideInset` inside its left and right edges, and lays the page out at once, so
// the area has its size.
SVScrollPage makeScrollPage(ui::View& page, double topInset, bool verticalScroller, double sideInset = 0);
