#include "shell/widgets/SVBaseView.h"

#include "shell/widgets/SVTitleObserver.h"

SVBaseView::SVBaseView(ui::Rect frame)
    : ui::View(frame), titleObserver_(observeTitleChanges([this] {
          // Virtual: by delivery time the panel is whole.
          configTitle();
      })) {}
