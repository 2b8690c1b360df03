// What a hot-word row tells its list: its delete button was clicked for the hot word it shows.
#pragma once

#include "voice/SVVoiceCommandItem.h"

#include <memory>

class HotWordCellView;

class HotWordCellViewDelegate {
public:
    virtual ~HotWordCellViewDelegate() = default;
    virtual void hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView&,
                                                          const std::shared_ptr<SVVoiceCommandItem>&) {}
};
