#include "shell/widgets/SVScrollPage.h"

#include "platform/ui/ConstraintMaker.h"

SVScrollPage makeScrollPage(ui::View& page, double topInset, bool verticalScroller, double sideInset) {
    SVScrollPage made{std::make_shared<ui::ScrollView>(), std::make_shared<ui::View>()};
    auto& scroll = *made.scrollView;
    scroll.setScrollerStyle(ui::Scroller::Style::Overlay);
    scroll.setHasVerticalScroller(verticalScroller);
    scroll.setHasHorizontalScroller(false);
    made.contentView->setWantsLayer(true);
    made.contentView->layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
    scroll.setDocumentView(made.contentView);
    page.addSubview(made.scrollView);
    scroll.make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(page.leftAnchor()).offset(sideInset);
        m.right().equalTo(page.rightAnchor()).offset(-sideInset);
        m.bottom().equalTo(page);
        m.top().equalTo(page.topAnchor()).offset(topInset);
    });
    page.layoutSubtreeIfNeeded();
    made.contentView->setFrame({0, 0, scroll.frame().size.width, 0});
    return made;
}
