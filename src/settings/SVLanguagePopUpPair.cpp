/*
 * Builds two pop-ups and an image button on a caller's panel and lays them out as one row. The
 * source pop-up is placed against the caller's two views, the target one against the source, and
 * the button between both, so moving the source moves the whole row.
 */
#include "settings/SVLanguagePopUpPair.h"

#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Image.h"
#include "settings/SVSettingStyle.h"

SVLanguagePopUpPair::SVLanguagePopUpPair(ui::View& panel, ui::View& alignedWith, double indent,
                                         ui::View& below, Pick pickFrom, Pick pickTo)
    : from(addPopUp(panel, std::move(pickFrom))), to(addPopUp(panel, std::move(pickTo))),
      swap(std::make_shared<SVButton>()) {
    from->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(alignedWith.leftAnchor()).offset(indent);
        m.top().equalTo(below.bottomAnchor()).offset(kPopUpTop);
        m.size().equalTo(svsetting::kPopUpSize);
    });
    to->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(from->rightAnchor()).offset(kPopUpGap);
        m.centerY().equalTo(from->centerYAnchor());
        m.size().equalTo(svsetting::kPopUpSize);
    });
    // No title and image only, so that the icon alone is drawn.
    swap->setTitle("");
    swap->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    swap->setImage(ui::Image::named(kSwapImage));
    panel.addSubview(swap);
    // Pinned to both pop-ups, the button takes its width from the gap: 56 wide, 30 high.
    swap->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(from->rightAnchor());
        m.right().equalTo(to->leftAnchor());
        m.centerY().equalTo(to->centerYAnchor());
        m.height().equalTo(kSwapHeight);
    });
}

// Static, since it runs in the constructor's initializer list, before the object is complete.
std::shared_ptr<SVPopUpButton> SVLanguagePopUpPair::addPopUp(ui::View& panel, Pick pick) {
    auto popUp = std::make_shared<SVPopUpButton>();
    popUp->setSelectBlock(std::move(pick));
    panel.addSubview(popUp);
    return popUp;
}
